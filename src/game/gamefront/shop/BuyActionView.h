#pragma once

#include "game/ui/gamefront/shop/BuyActionUI.h"
#include "routes/shop.h"

/// Sells action points for gold, as often a day as the VIP level allows.
class BuyActionView : public BuyActionUI {
public:
    BuyActionView();
    void init();

private:
    Ref<VipActionVO> offer;
};
