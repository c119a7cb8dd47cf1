#pragma once

#include "game/ui/gamefront/item/ItemCDKeyListUI.h"

/// The player's gift codes, each with a button that copies it.
class ItemCDKeyView : public ItemCDKeyListUI {
public:
    ItemCDKeyView();
    void init();
};
