/*
 * Buys from the shops through their screens and checks prices, limits and balances, with ShopRules
 * asked directly where a rule has no widget of its own. The sandbox server answers the calls and
 * can be told to refuse one, and the test clock is moved by hand for offers that depend on time.
 * Expected amounts are mostly worked out from the shop records and from balances read before the
 * purchase, so that read has to come first.
 */
#include "core/utils/TimeUtils.h"
#include "game/gamefront/shop/BuyVipItemView.h"
#include "game/gamefront/shop/ShopRules.h"
#include "routes/adventure.h"
#include "support/GameTest.h"

namespace {

using Shop = GameTest;

TEST_F(Shop, TheQuantityStaysBetweenOneAndWhatTheGoldBuys) {
    edit([](sandbox::Turn& turn) { turn.player().m2 = 100; });
    open<BuyVipItemView>();
    const double price = ShopRules::discountedPrice(*App::db->shop[0]);
    // Makes sure that the good really is discounted; otherwise the cost below would match even if
    // the discount were ignored.
    EXPECT_LT(price, App::db->shop[0]->value);
    EXPECT_EQ(ui.text("BuyVipItemView._mcList.0._mcInfo._tfCost"), toText(price));
    ui.tap("BuyVipItemView._mcList.0._btnUse");
    ui.tap("ItemBuyView._btnLess");
    EXPECT_EQ(ui.text("ItemBuyView._tfNum"), "1");
    // The number is too large for a 64-bit integer and must still end as the largest amount that
    // can be paid. At a price of 8, for instance, 100 gold buys 12 for 96 and leaves 4.
    ui.type("ItemBuyView._tfNum", "99999999999999999999");
    const int most = toInt(100 / price);
    EXPECT_EQ(ui.text("ItemBuyView._tfCost"), toText(most * price));
    ui.tap("ItemBuyView._btnBuy");
    EXPECT_TRUE(ui.shows("您购买了肉包子,数量为" + toText(most)));
    EXPECT_EQ(player().m2, 100 - most * price);
    EXPECT_EQ(ShopRules::affordableQuantity(7, 0, 0), 7) << "free goods have no cap";
}

TEST_F(Shop, APeriodicGoodIsOnOfferAgainAfterARefusalAndAfterItsDays) {
    open<BuyVipItemView>({1});
    const auto weekly = App::db->get<ShopVO>("shop_52");
    const auto& list = ui.get<BuyVipItemUI::Goods>("BuyVipItemView._mcList");
    EXPECT_EQ(ShopRules::availabilityOf(*list.rows().back()).note, "VIP等级不够!");
    const QString button = "BuyVipItemView._mcList." + QString::number(list.rows().indexOf(weekly)) + "._btnUse";
    // The refused purchase must leave the button usable, since the second tap on it is the one
    // that buys.
    server.refuseNext("item.shop", sandbox::tooLittle);
    ui.tap(button);
    EXPECT_TRUE(ui.shows("所需的货币或道具不足"));
    ui.tap(button);
    ASSERT_TRUE(hasKey(player().shoptimes, weekly->id));

    // An hour and a half of the seven days is left and is written as one whole hour. Two hours
    // later the wait is over by half an hour.
    clock.advance(7 * TimeUtils::DAY - 1.5 * TimeUtils::HOUR);
    EXPECT_FALSE(ShopRules::availabilityOf(*weekly).canBuy);
    EXPECT_EQ(ShopRules::availabilityOf(*weekly).note, "剩余时间:1小时");
    clock.advance(2 * TimeUtils::HOUR);
    EXPECT_TRUE(ShopRules::availabilityOf(*weekly).canBuy);
    clock.advance(TimeUtils::DAY);
    EXPECT_EQ(ShopRules::availabilityOf(*weekly).note, "每7天可购买一次!");

    const auto once = list.rows()[0];
    // A good that can be had a single time leaves the sale list once its purchase is recorded,
    // while the weekly one stays and waits.
    edit([&](sandbox::Turn& turn) { sandbox::put(turn.player().shoptimes, once->id, 1); });
    EXPECT_FALSE(ShopRules::goodsOnSale(true).contains(once));
}

TEST_F(Shop, ActionPointOffersAreUsedUpInOrder) {
    const double before = player().action;
    int bought = 0;
    // The bound of 30 ends the loop even if the offers never run out; each purchase adds 20
    // points.
    for (; ShopRules::nextActionOffer() && bought < 30; ++bought) {
        open<BuyActionView>();
        ui.tap("BuyActionView._btnBuy");
    }
    EXPECT_EQ(player().action, before + 20 * bought);
    EXPECT_EQ(calls().first(), "player.buyaction(vipaction_0)");
    EXPECT_NE(lastCall(), calls().first());
    open<BuyActionView>();
    EXPECT_TRUE(ui.shows("本日您已经不可补充行动力。"));
    ui.tap("BuyActionView._btnBuy");
    // On an exhausted day the button sends nothing, so the number of calls still equals the
    // purchases.
    EXPECT_EQ(calls().size(), bought);
}

TEST_F(Shop, ThePointsShopsExchangeAndOfferOnlyUnclaimedRanksThatAreReached) {
    open<PVPShopView>();
    const double points = player().score;
    ui.tap("PVPShopView._mcList.0._btnUse");
    EXPECT_EQ(ui.text("PVPShopView._tfPoint"), toText(points - App::db->laddershop[0]->score));
    const auto& list = ui.get<ListBase>("PVPShopView._mcList");
    const int rows = list.count();
    QString reached;
    // The rank prizes follow the goods of the ladder shop. A smaller rank is better, so at rank 50
    // a prize for rank 100 can be claimed and one for rank 10 cannot. The last row that can be
    // claimed is kept for the tap below, which removes it from the list.
    for (int row = App::db->laddershop.size(); row < rows; ++row) {
        const QString cell = "PVPShopView._mcList." + QString::number(row);
        const bool enabled = !ui.get(cell + "._btnUse").disabled();
        EXPECT_EQ(enabled, toNumber(ui.text(cell + "._mcInfo._tfCost")) >= player().ladderrank);
        reached = enabled ? cell : reached;
    }
    ui.tap(reached + "._btnUse");
    EXPECT_TRUE(ui.shows("您领取了"));
    EXPECT_EQ(list.count(), rows - 1);

    open<QualifierShopView>();
    const auto limited =
        std::ranges::find_if(App::db->qualifiershop, [](const auto& good) { return good->limit >= 1; });
    // Rows are in the order of the table, so the distance from its beginning is the row number.
    const QString cell = "QualifierShopView._mcList." + QString::number(limited - App::db->qualifiershop.begin());
    ui.tap(cell + "._btnUse");
    EXPECT_EQ(ui.text(cell + "._mcInfo._tfOnly"), "已兑换 1/5 次");
}

TEST_F(Shop, TheChargeScreenWritesFractionalPricesAndObeysTheServersSwitch) {
    open<FirstChargeView>();
    ui.tap("FirstChargeView._btnCharge");
    EXPECT_FALSE(isOpen<FirstChargeView>());
    EXPECT_EQ(ui.text("ChargeM2View._tfInfo"), "0.1元 = 1 ");
    // In doubles 0.1 * 6 is slightly more than 0.6, and the text must not show that tail.
    EXPECT_EQ((ShopRules::Money{.rate = 0.1}.priceText(6)), "0.6元");

    // With both rates at zero, update falls back to one yuan for each unit of price and an
    // exchange of 10.
    App::db->agent->agentinfo->tokenrate = App::db->server->serverinfo->tokenexchange = 0;
    ShopRules::Money money;
    money.update();
    EXPECT_EQ(money.priceText(6) + toText(money.exchange), "6元10");

    App::dialog->closeAll();
    edit([](sandbox::Turn& turn) { turn.server().serverinfo->chargedisable = 2; });
    App::dialog->showPanel<ChargeM2View>();
    EXPECT_TRUE(ui.shows("本服务器充值功能未开放。"));
    EXPECT_FALSE(isOpen<ChargeM2View>());
}

TEST_F(Shop, AMonthCardPaysOnceADayAndNeverCountsBelowZero) {
    edit([](sandbox::Turn& turn) {
        // An hour of validity leaves one payment. Taking it brings the count to 0, and the button
        // and the hint on the screen beneath go away together.
        sandbox::put(turn.player().monthlycharge, "itemchargemonthly_0", turn.now() + 3600);
    });
    open<ChargeM2View>();
    EXPECT_TRUE(ui.visible("ChargeM2View._mcMonthTip"));
    ui.tap("ChargeM2View._btnTicket");
    const double gold = player().m2;
    ui.tap("MonthSticketView._mcMonth1._btnGet");
    EXPECT_EQ(player().m2, gold + 100);
    EXPECT_EQ(ui.text("MonthSticketView._mcMonth1._tfLeft"), "还可领取 0 次");
    EXPECT_FALSE(ui.visible("MonthSticketView._mcMonth1._btnGet") || ui.visible("ChargeM2View._mcMonthTip"));
}

} // namespace
