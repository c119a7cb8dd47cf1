/*
 * Fits the general points shop to the tournament by overriding how it redraws and fills a row.
 */
#pragma once

#include "game/common/shop/PointsShop.h"
#include "routes/adventure.h"

/// Exchanges tournament points for goods.
class QualifierShopView : public PointsShop {
public:
    QualifierShopView();
    void init();

private:
    void redraw() override;
    void onRender(ShopRowUI& cell, const Ref<VOBase>& record) override;
};
