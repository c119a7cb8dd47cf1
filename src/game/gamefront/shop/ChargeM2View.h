#pragma once

#include "game/gamefront/shop/ShopRules.h"
#include "game/ui/gamefront/shop/ChargeM2UI.h"
#include "routes/shop.h"

/// The charge offers, and how far it is to the next VIP level.
class ChargeM2View : public ChargeM2UI {
public:
    ChargeM2View();
    void init(const ChargeM2Args& args);

private:
    void showVipLines();
    void showMonthDot();
    void onRender(ChargeOfferUI& cell, const ItemChargeVO& offer) const;

    ShopRules::Money money;
};
