#pragma once

#include "game/ui/gamefront/item/ItemIncludeUI.h"
#include "routes/item.h"

/// A gift pack's card, with the first five things in it.
class ItemIncludeView : public ItemIncludeUI {
public:
    void init(const ItemArgs& args);
};
