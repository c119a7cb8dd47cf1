/*
 * Enters the shop screens into the table, among them the two that ComponentUtils::showCharge
 * chooses between.
 */
#include "game/gamefront/shop/BuyActionView.h"
#include "game/gamefront/shop/BuyHero10View.h"
#include "game/gamefront/shop/BuyHeroView.h"
#include "game/gamefront/shop/BuyVipItemView.h"
#include "game/gamefront/shop/ChargeM2View.h"
#include "game/gamefront/shop/FirstChargeView.h"
#include "game/gamefront/shop/ItemBuyView.h"
#include "game/gamefront/shop/MonthSticketView.h"
#include "game/gamefront/shop/PVPShopView.h"
#include "utils/test/Screens.h"

// Leaving out ChargeM2View or FirstChargeView would also cut off errors that lead to charging.
void screens::addShop(PanelTable& table) {
    table.add<BuyVipItemView, ItemBuyView, BuyActionView, PVPShopView, ChargeM2View, FirstChargeView, MonthSticketView,
              BuyHeroView, BuyHero10View>();
}
