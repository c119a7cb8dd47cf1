#pragma once

#include "game/ui/gamefront/shop/ItemBuyUI.h"
#include "routes/shop.h"

/// Buys a chosen quantity of one good.
class ItemBuyView : public ItemBuyUI {
public:
    ItemBuyView();
    void init(const ItemBuyArgs& args);

private:
    void recount(int step);
    void onBtnBuy();

    Ref<ShopVO> good;
    double unitPrice = 0;
};
