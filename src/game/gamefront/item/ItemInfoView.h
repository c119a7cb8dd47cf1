#pragma once

#include "game/ui/gamefront/item/ItemInfoUI.h"
#include "routes/item.h"

/// The card of any record that has none of its own.
class ItemInfoView : public ItemInfoUI {
public:
    void init(const ItemArgs& args);
};
