#pragma once

#include "game/ui/gamefront/event/ItemFinanceBuyUI.h"
#include "routes/event.h"

/// Buys one of a finance celebration's plans.
class ItemFinanceBuyView : public ItemFinanceBuyUI {
public:
    ItemFinanceBuyView();
    void init(const ItemFinanceBuyArgs& args);

private:
    void onBought();

    ItemFinanceBuyArgs entry;
};
