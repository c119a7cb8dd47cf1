#pragma once

#include "game/ui/gamefront/item/ItemAlertUI.h"

/// Tells the player what an action gave.
class ItemAlertView : public ItemAlertUI {
public:
    ItemAlertView();
    void init(const ItemAlertArgs& args);

private:
    void onOk();

    Callback<> callback;
};
