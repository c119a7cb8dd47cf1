#pragma once

#include "game/common/shop/PointsShop.h"
#include "routes/shop.h"

/// Exchanges ladder points for goods, and hands out the rewards of the ranks reached.
class PVPShopView : public PointsShop {
public:
    PVPShopView();
    void init();

private:
    void redraw() override;
    void onRender(ShopRowUI& cell, const Ref<VOBase>& good) override;
};
