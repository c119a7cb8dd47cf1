/*
 * Drives the event screens through simulated taps and time against a sandbox server, then checks
 * what the player sees and which call was sent. A test changes the player, the realm or a cached
 * record first and opens the view afterwards, so the view is built from the changed data. Controls
 * are reached by dotted paths, and a short name is turned into the value that selects an entry of
 * the list. State carries over within a test, so several checks depend on what earlier steps
 * claimed or bought.
 */
#include "core/utils/EventRules.h"
#include "core/utils/TimeUtils.h"
#include "game/ui/gamefront/event/EventListUI.h"
#include "routes/battle.h"
#include "routes/bug.h"
#include "routes/event.h"
#include "routes/hero.h"
#include "routes/rank.h"
#include "routes/shop.h"
#include "support/GameTest.h"
#include "ui/Group.h"
#include "ui/List.h"

namespace {

// Each prefix ends in a dot, so a control's name can be appended as it stands.
const QString pane = "EventListView._mcEvent.", ladder = "EventListView._mcStick.",
              signIn = "EventListView._mcEventSign.", draw = "EventListView._mcLoginSign.";

struct Events : GameTest {
    /// A fixed entry's title, or a kind of celebration.
    static Value entryOf(const QString& name) {
        // A running celebration wins over a plain title: "supply" yields the record whose type is
        // "celetype_supply". The record is the cached one, so a test that changes it through this
        // result changes what the next view shows.
        for (const auto& running : Utils::getCelebrations())
            if (running->celetype == "celetype_" + name)
                return running;
        // Titles such as "签到奖励" end up here, and so does a name that matches nothing.
        return name;
    }
    void show(const QString& name) { open<EventListView>({entryOf(name)}); }
    bool marked() const {
        // The path is built from the selected row, so the answer concerns the entry shown last and
        // not the list as a whole.
        const int selected = ui.get<ListBase>("EventListView._mcList").selectedIndex();
        return ui.visible("EventListView._mcList." + QString::number(selected) + "._mcTipBg");
    }
    /// Taps, and puts away the rewards' alert.
    void claim(const QString& button) {
        ui.tap(button);
        ui.rest();
        EXPECT_TRUE(ui.visible("ItemAlertView")) << qUtf8Printable(button);
        // Closes the alert but leaves the event view open, because callers go on to use controls
        // of the same view.
        App::dialog->closeAllPopup();
        ui.rest();
    }
};

TEST_F(Events, EachClaimSendsItsCallAndCannotBeRepeated) {
    // Rows count from zero while several calls count from one: row 2 of the level rewards sends 3,
    // and row 3 of "dailylogin" sends 4. The "supply" and "consume" tiers send their amount
    // instead, 1000 and 500 here.
    const std::tuple<const char*, QString, const char*> claims[] = {
        {"签到奖励", signIn + "_mcList.0._btnGet", "stick.signup()"},
        {"升级奖励", ladder + "_mcList.2._btnUse", "stick.level(stick_level,3)"},
        {"每日充值", ladder + "_mcList.1._btnUse", "stick.supply(stick_supply.1)"},
        {"每日消费", ladder + "_mcList.0._btnUse", "stick.consume(stick_consume.0)"},
        {"cdkey", ladder + "_mcList.0._btnUse", "stick.cdkey(1)"},
        {"compensate", pane + "_btnGo", "celebration.compensate(celebration_compensate)"},
        {"monthlycard", pane + "_btnGo", "celebration.monthlycard(celebration_monthlycard)"},
        {"testsupply", pane + "_btnGo", "celebration.testsupply(celebration_testsupply)"},
        {"supply", pane + "_mcRewardList.1._btnUse", "celebration.stat(celebration_supply,1000)"},
        {"consume", pane + "_mcRewardList.0._btnUse", "celebration.stat(celebration_consume,500)"},
        {"dailylogin", pane + "_mcRewardList.3._btnUse", "celebration.dailylogin(celebration_dailylogin,4)"},
        {"dailysupply", pane + "_mcRewardList.1._btnUse", "celebration.dailysupply(celebration_dailysupply,2)"}};
    for (const auto& [entry, button, call] : claims) {
        SCOPED_TRACE(entry);
        show(entry);
        // The mark is read before the claim, since claiming can clear it. The QString makes this a
        // comparison of text; two plain character pointers would compare addresses.
        EXPECT_EQ(marked(), entry != QString("cdkey"));
        claim(button);
        EXPECT_EQ(lastCall(), call);
        EXPECT_FALSE(ui.canTap(button));
    }
    // The loop has already claimed the 500 tier, so nothing is left to mark here. The gift code's
    // remaining count below is likewise read after its claim.
    show("consume");
    EXPECT_FALSE(marked());
    show("cdkey");
    EXPECT_EQ(ui.text(ladder + "_mcList.0._tfDesc"), "等级达到:15级 剩余数量:499");
}

TEST_F(Events, WhatIsOutOfReachLeadsToWhereItIsEarned) {
    // Without this change the monthly card's button would send its claim, as it does in the test
    // above, instead of leading to another view.
    edit([](sandbox::Turn& turn) {
        turn.player().m3 = 0;
        turn.player().monthlycharge = nullptr;
    });
    // Some of these are the same lists as in the claims above but at a higher tier: row 2 of the
    // level rewards can be claimed, while row 6 sends the player to battle.
    const std::tuple<const char*, QString, const char*> ways[] = {
        {"升级奖励", ladder + "_mcList.6._btnUse", "BattleListView"},
        {"每日充值", ladder + "_mcList.2._btnUse", "FirstChargeView"},
        {"每日消费", ladder + "_mcList.2._btnUse", "BuyVipItemView"},
        {"war", pane + "_btnGo", "BattleListView"},
        {"monthlycard", pane + "_btnGo", "MonthSticketView"},
        {"supplygift", pane + "_btnGo", "ChargeM2View"},
        {"supply", pane + "_mcRewardList.2._btnUse", "ChargeM2View"},
        {"consume", pane + "_mcRewardList.1._btnUse", "BuyVipItemView"}};
    for (const auto& [entry, button, target] : ways) {
        // Several rows share a target, so a view left open by an earlier row would let a later
        // check pass without its tap having done anything.
        App::dialog->closeAll();
        show(entry);
        ui.tap(button);
        ui.rest();
        EXPECT_TRUE(ui.visible(target)) << entry;
    }
    // Checked once after the loop, so it covers all the rows: leading the player elsewhere sends
    // no call.
    EXPECT_THAT(calls(), testing::IsEmpty());
}

TEST_F(Events, TiersCountMarksOfTheKindAndOddCelebrationsOfferNothing) {
    // The mark ending in 1 belongs to the first tier, which is row 0. With four days counted, row
    // 4 stands for the fifth day, so its button is shown but cannot be tapped.
    edit([](sandbox::Turn& turn) { turn.player().celebrations = {"celetype_dailylogin:1"}; });
    show("dailylogin");
    EXPECT_THAT(ui.text(pane + "_tfDesc").toStdString(), testing::EndsWith("    连续登录:4"));
    EXPECT_TRUE(ui.visible(pane + "_mcRewardList.0._imgPullEnd"));
    EXPECT_TRUE(ui.visible(pane + "_mcRewardList.4._btnUse"));
    EXPECT_FALSE(ui.canTap(pane + "_mcRewardList.4._btnUse"));

    // This needs the celebration to be running, as entryOf would otherwise return a bare string
    // instead of a record.
    entryOf("supply").as<CelebrationVO>()->rewards = {};
    show("supply");
    EXPECT_EQ(ui.text(pane + "_mcRewardList"), "");
    // After the renaming, entryOf finds the same record under "novel", so the view meets a kind it
    // has no button for.
    entryOf("war").as<CelebrationVO>()->celetype = "celetype_novel";
    show("novel");
    EXPECT_FALSE(ui.visible(pane + "_btnGo"));
    // No celebration and no title has this name, and the view falls back to the sign-in pane.
    show("gone");
    EXPECT_TRUE(ui.visible(signIn + "_mcList"));
}

TEST_F(Events, ADragMovesEitherATiersRewardsOrTheTiers) {
    show("dailylogin");
    const QString inner = pane + "_mcRewardList.1._mcInfoList";
    ScrollBar& sideways = ui.get<ListBase>(inner).scrollBar();
    ScrollBar& upwards = ui.get<ListBase>(pane + "_mcRewardList").scrollBar();
    // Both drags start on the inner list, and the larger direction decides which list moves. The 5
    // pixels of upward drift must not reach the outer list, hence the exact zero.
    ui.drag(inner, {-100, -5});
    EXPECT_GT(sideways.value(), 50);
    EXPECT_EQ(upwards.value(), 0);
    ui.drag(inner, {5, -100});
    EXPECT_GT(upwards.value(), 50);
    // Letting go over a reward after a drag must not count as a tap on it.
    EXPECT_FALSE(ui.visible("ItemInfoView"));
}

TEST_F(Events, PlansAreBoughtOnceAndCountAsSpending) {
    show("finance");
    ui.tap(pane + "_mcItem.0");
    ui.tap("ItemFinanceBuyView._btnBuy");
    EXPECT_EQ(lastCall(), "celebration.buyfinance(itemfinance_0,celebration_finance)");
    ui.rest();
    EXPECT_TRUE(ui.visible(pane + "_mcItem.0._mcSold"));
    // A sold plan ignores the tap, so the purchase dialog stays closed.
    ui.tap(pane + "_mcItem.0");
    EXPECT_FALSE(isOpen<ItemFinanceBuyView>());

    show("成长计划");
    // The plan's rewards raise no mark until it is bought; the purchase makes the reached levels
    // claimable, and the mark appears.
    EXPECT_FALSE(marked());
    ui.tap(ladder + "_btnBuy");
    EXPECT_TRUE(ui.visible(ladder + "_mcBuyed") && marked());
    claim(ladder + "_mcList.5._btnUse");
    EXPECT_EQ(lastCall(), "stick.level(stick_groupup,6)");
    // The 800 spent beforehand and the two plans at 500 and 1000 make 2300. The reward claimed in
    // between adds nothing.
    EXPECT_EQ(numberIn(player().celestat, "celebration_consume"), 800 + 500 + 1000);
}

TEST_F(Events, TheDailyCountdownEndsAMinuteBeforeMidnight) {
    show("每日充值");
    // Stops 700 ms before 23:59:00. After another 100 ms, 600 ms remain, which is less than a
    // whole second and reads as zero; the 1100 ms that follow pass the end.
    clock.advance(TimeUtils::localNow().time().msecsTo({23, 58, 59, 300}));
    ui.advance(100);
    EXPECT_EQ(ui.text(ladder + "_tfTime"), "00:00:00");
    ui.advance(1100);
    EXPECT_EQ(ui.text(ladder + "_tfTime"), "即将刷新");
}

TEST_F(Events, TheSignInStartsAtTodaysCard) {
    // Five sign-ins with the last one yesterday put day 6 in front, ready to claim; with the last
    // one today, day 5 stays in front and is done. Forty exceeds the days of any month, so the
    // list starts at day 1 with nothing to claim.
    const std::tuple<int, int, const char*, bool> cases[] = {
        {0, 1, "第1天", true}, {5, 1, "第6天", true}, {5, 0, "第5天", false}, {40, 1, "第1天", false}};
    for (const auto& [count, daysAgo, first, claimable] : cases) {
        player().sticksignup = count;
        // The client's time is in milliseconds, while the record holds seconds.
        player().sticksignuptime = (TimeUtils::getClientTime() - daysAgo * TimeUtils::DAY) / 1000;
        show("签到奖励");
        EXPECT_EQ(ui.text(signIn + "_mcList.0._tfName"), first);
        EXPECT_EQ(ui.visible(signIn + "_mcList.0._btnGet"), claimable);
        EXPECT_EQ(ui.get<ListBase>(signIn + "_mcList").count(), TimeUtils::localNow().date().daysInMonth());
    }
    // The last case left nothing to claim on the first tab, yet the second tab still pays: it is
    // claimed separately, with its own argument.
    ui.tap(signIn + "_mcTab.1");
    claim(signIn + "_mcList.0._btnGet");
    EXPECT_EQ(lastCall(), "stick.signup(vip)");
    ui.tap(signIn + "_mcTab.2");
    ui.tap(signIn + "_mcList.0._btnGet");
    ui.rest();
    EXPECT_TRUE(isOpen<ChargeM2View>());
}

TEST_F(Events, TheDrawTurnsItsCardsInStagesAndSurvivesARefusal) {
    show("登录抽奖");
    const int draws = Utils::getLoginSignTimes();
    // A card has text only while it is face up, so the number of texts is the number of turned
    // cards.
    const auto facesUp = [&] { return ui.texts(draw + "_mcItems").size(); };
    // The refused draw must cost nothing and leave the cards usable: the next tap succeeds, and
    // the amount has dropped by one, not two.
    server.refuseNext("stick.loginsign");
    ui.tap(draw + "_mcItems.4");
    EXPECT_TRUE(ui.shows("现在无法进行此操作"));
    ui.tap(draw + "_mcItems.4");
    // The stages are told apart by time: the chosen card is up after about 1 second, all nine
    // after 3, and all are face down again after 7.
    ui.advance(1100);
    EXPECT_EQ(facesUp(), 1);
    EXPECT_EQ(ui.text(draw + "_tfAmount"), toText(draws - 1));
    ui.advance(2000);
    EXPECT_EQ(facesUp(), 9);
    ui.advance(4000);
    EXPECT_EQ(facesUp(), 0);
    EXPECT_FALSE(ui.canTap(draw + "_mcItems.0"));

    // An empty answer carries no reward to show, so no card may turn.
    server.answerNext("stick.loginsign", Value::object());
    ui.tap(draw + "_mcItems.0");
    ui.advance(1100);
    EXPECT_EQ(facesUp(), 0);

    // More draws used than there are must read as 0 rather than as a negative amount.
    edit([](sandbox::Turn& turn) { turn.player().stickloginsign = 99; });
    show("登录抽奖");
    // Drops the calls of the earlier draws, which would otherwise fail the check for emptiness
    // below.
    server.calls.clear();
    ui.tap(draw + "_mcItems.0");
    EXPECT_EQ(ui.text(draw + "_tfAmount"), "0");
    EXPECT_THAT(calls(), testing::IsEmpty());
}

TEST_F(Events, TheRankingsOpenLineUpsAndFallBackToTheFirstTab) {
    edit([](sandbox::Turn& turn) { turn.realm.rivals[3]->stagefighter = {}; });
    show("consumerank");
    ui.tap(pane + "_btnGo");
    ui.rest();
    EXPECT_EQ(lastCall(), "celebration.rank(celetype_consumerank)");
    EXPECT_EQ(ui.text("ChargeRankView._mcList.0"), "1 江东小霸王 该土豪已任性的消费 8800 显示");
    EXPECT_FALSE(ui.canTap("ChargeRankView._mcList.1._btnUse"));
    ui.tap("ChargeRankView._mcList.0._btnUse");
    ui.rest();
    // The line-up opens over the ranking without closing it.
    EXPECT_TRUE(isOpen<HeroShipInfoView>() && isOpen<ChargeRankView>());

    App::dialog->closeAll();
    // An end time this far in the past takes the celebration out of the running ones. The second
    // tab asked for below then no longer exists, and the first is opened and queried instead.
    entryOf("consumerank").as<CelebrationVO>()->endtime = 1;
    open<ChargeRankView>({1});
    EXPECT_EQ(ui.text("ChargeRankView._mcTab"), "充值榜");
    EXPECT_EQ(lastCall(), "celebration.rank(celetype_supplyrank)");
}

TEST_F(Events, WithoutTheServerRecordNoGiftCodeIsOffered) {
    // Shows the view anew on each call, so the rows reflect the database at that moment.
    const auto offersGiftCode = [this] {
        show("签到奖励");
        return ui.get<EventListUI::Entries>("EventListView._mcList").rows().contains("专属礼包");
    };
    EXPECT_TRUE(offersGiftCode());
    App::db->server = nullptr;
    EXPECT_FALSE(offersGiftCode());
}

TEST_F(Events, TheFormsSendOnlyWhatWasTyped) {
    show("专属礼包");
    const QString redeem = "EventListView._mcCDKEY._btnOk";
    ui.tap(redeem);
    EXPECT_THAT(calls(), testing::IsEmpty());
    ui.type("EventListView._mcCDKEY._tfKey", "XJ7K2M9Q");
    claim(redeem);
    // The same code is sent again, and the message comes with the server's answer, so the test
    // waits for it.
    ui.tap(redeem);
    ui.untilShown("这个礼包码已经用过了");

    server.calls.clear();
    open<ContactInfoView>();
    ui.tap("ContactInfoView._btnOk");
    // The spaces are dropped before sending, and the field left blank goes out as an empty first
    // argument. The earlier tap with both fields blank adds no call, as the single expected
    // element shows.
    ui.type("ContactInfoView._tfPhone", "138 0000 1111");
    ui.tap("ContactInfoView._btnOk");
    ui.rest();
    EXPECT_THAT(calls(), testing::ElementsAre("issue.contract(,13800001111)"));
    EXPECT_FALSE(isOpen<ContactInfoView>());
    open<ContactInfoView>();
    EXPECT_EQ(ui.text("ContactInfoView._tfPhone"), "13800001111");
}

} // namespace
