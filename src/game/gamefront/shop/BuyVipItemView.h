/*
 * Declares the shop popup, where showGoods fills the list, onRender draws a row and onBtnBuy buys
 * from it.
 */
#pragma once

#include "game/ui/gamefront/shop/BuyVipItemUI.h"
#include "routes/shop.h"

/// The gold shop.
class BuyVipItemView : public BuyVipItemUI {
public:
    BuyVipItemView();
    void init(const BuyVipItemArgs& args);

private:
    void showGoods();
    void onRender(ShopRowUI& cell, const Ref<ShopVO>& good);
    void onBtnBuy(Button& button, const Ref<ShopVO>& good);
};
