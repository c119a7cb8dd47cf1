#pragma once

#include "game/ui/gamefront/info/VipListUI.h"

/// The way to the next VIP level, and each level's privileges and pack.
class VipListView : public VipListUI {
public:
    VipListView();

    void init();

private:
    void onShowVip();
    void onShowVipDesc(int step);
    void onShowListItem(int step);
    void onBuyVipShopItem();
    /// Of the page shown; nothing when its level has none.
    Ref<ShopVO> pack() const;

    /// The level whose page is shown, and the first of its goods in view.
    int showVip = 0, showVipItem = 0;
};
