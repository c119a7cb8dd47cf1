#pragma once

#include "db/RecordTypes.h"
#include "routes/Route.h"

struct BuyHero10Args {
    /// The answer's results: `hero`, and `cat`, which is "soul" when the draw gave souls.
    Values enrolls;
};

struct BuyVipItemArgs {
    /// The tab, 0 or 1.
    int selectedIndex = 0;

    static BuyVipItemArgs from(const Value& params) { return {params["selectedIndex"].truthy()}; }
};

struct ItemBuyArgs {
    Ref<ShopVO> good;
};

struct ChargeM2Args {
    /// The player was sent here for lack of gold.
    bool shortage = false;

    static ChargeM2Args from(const Value& params) { return {params.truthy()}; }
};

ROUTE(BuyHeroView, "shop.BuyHeroView", NoArgs);
ROUTE(BuyHero10View, "shop.BuyHero10View", BuyHero10Args);
ROUTE(BuyVipItemView, "shop.BuyVipItemView", BuyVipItemArgs);
ROUTE(ItemBuyView, "shop.ItemBuyView", ItemBuyArgs);
ROUTE(BuyActionView, "shop.BuyActionView", NoArgs);
ROUTE(PVPShopView, "shop.PVPShopView", NoArgs);
ROUTE(ChargeM2View, "shop.ChargeM2View", ChargeM2Args);
ROUTE(FirstChargeView, "shop.FirstChargeView", NoArgs);
ROUTE(MonthSticketView, "shop.MonthSticketView", NoArgs);
