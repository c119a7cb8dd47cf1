#pragma once

#include "game/ui/gamefront/item/ItemHeroUI.h"
#include "routes/item.h"

/// The player picks which hero's soul a hero box gives.
class ItemHeroView : public ItemHeroUI {
public:
    ItemHeroView();
    void init(const ItemHeroArgs& args);

private:
    void onBtnOk();

    Ref<ItemHeroBoxVO> box;
    Records<HeroForceVO> forces;
};
