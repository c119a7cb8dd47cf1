/*
 * Checks the festivity screen and the rules behind it against the sandbox server: when goals open,
 * how they are claimed, and what the page shows afterwards. A test sets the player's or server's
 * state, opens the view, picks a day and a page, and then acts on a goal by its row there. One
 * test leaves the screen aside and compares the client's own verdict on every goal with what the
 * sandbox pays.
 */
#include "game/common/Carnival.h"
#include "core/utils/TimeUtils.h"
#include "routes/festivity.h"
#include "routes/shop.h"
#include "support/GameTest.h"
#include "ui/Button.h"
#include "ui/List.h"

namespace {

struct Festivity : GameTest {
    const QString screen = "FestivityInitView.";

    // The row counts within the page now on show, so showPage has to come first.
    QString goal(int row, const QString& control) const {
        return screen + "_mcItemList." + QString::number(row) + "._mcInfo." + control;
    }
    // The day is tapped before the page. Both count from zero: showPage(0, 2) is the first day's
    // third page.
    void showPage(int day, int page) {
        ui.tap(screen + "_mcDayList." + QString::number(day));
        ui.tap(screen + "_mcTypeList." + QString::number(page));
    }
    void dismissRewards() {
        ui.rest();
        App::dialog->closeAllPopup();
        ui.rest();
    }
};

TEST_F(Festivity, ADaysGoalsWaitForItsMidnightAndTheCountdownEnds) {
    // The server opens at this moment, which makes today the first day.
    edit([](sandbox::Turn& turn) { turn.server().serverinfo->open = turn.now(); });
    open<FestivityInitView>();
    EXPECT_TRUE(ui.visible(screen + "_mcDayList.0._mcToday"));
    showPage(1, 0);
    EXPECT_TRUE(ui.visible(goal(0, "_btnGet")));
    EXPECT_FALSE(ui.canTap(goal(0, "_btnGet")));
    EXPECT_FALSE(ui.visible(screen + "_mcDayList.1._mcPoint"));

    // Nine days before the end is the midnight on which day 2 begins. The clock stops one second
    // short of it, and the next 2 seconds cross it.
    clock.advance(Carnival::endTime() - 9 * TimeUtils::DAY - TimeUtils::getClientTime() - 1000);
    EXPECT_EQ(Carnival::dayNumber(), 1);
    clock.advance(2000);
    EXPECT_EQ(Carnival::dayNumber(), 2);
    // One second past that midnight plus nine days is one second past the end; the 1100 ms below
    // let the countdown notice it.
    clock.advance(9 * TimeUtils::DAY);
    ui.advance(1100);
    EXPECT_EQ(ui.text(screen + "_tfEndTime"), "活动已结束");
    open<FestivityInitView>();
    // Although ten days have gone by, the seventh day is the one marked as today.
    EXPECT_TRUE(ui.visible(screen + "_mcDayList.6._mcToday"));
}

TEST_F(Festivity, AClaimedGoalStaysStampedWhenItsConditionLapses) {
    open<FestivityInitView>();
    showPage(0, 0);
    ui.tap(goal(1, "_btnGet"));
    EXPECT_EQ(lastCall(), "festivity.draw(festivity_1.1,)");
    dismissRewards();
    EXPECT_FALSE(ui.visible(screen + "_mcTypeList.0._mcPoint"));

    // The goal's condition no longer holds, but the claim is on record, and the record decides
    // what is shown.
    edit([](sandbox::Turn& turn) { turn.player().m3 = 0; });
    open<FestivityInitView>();
    showPage(0, 0);
    EXPECT_TRUE(ui.visible(goal(1, "_mcHave")));
    EXPECT_FALSE(ui.visible(goal(1, "_btnCharge")));
    // Takes the claim off the record while the condition is still unmet, so the goal offers a way
    // to charge. Turning to another day and back redraws the page from the new state.
    edit([](sandbox::Turn& turn) { turn.player().festivityitems = {"festivity_1.0"}; });
    showPage(1, 0);
    showPage(0, 0);
    ui.tap(goal(1, "_btnCharge"));
    ui.rest();
    EXPECT_TRUE(isOpen<ChargeM2View>());
}

TEST_F(Festivity, TheSandboxPaysExactlyTheGoalsThatTheClientTakesForReached) {
    // Starts with no goal claimed, since an old claim would pass for a payment.
    edit([](sandbox::Turn& turn) {
        turn.player().festivityitems = {};
        turn.player().ladderrank = 300;
    });
    const auto claim = [&](const Ref<FestivityGoal>& goal, const Ref<FestivityCondVO>& condition, const auto& send) {
        // The verdict must be taken before the call, because the claim itself changes the player.
        // Comparing for equality tests both directions: a reached goal is paid and an unreached
        // one is refused.
        const bool reached = Utils::isFestivityComplete(goal, condition).isClick;
        send();
        ui.settle();
        EXPECT_EQ(Goals::isClaimed(*goal), reached) << goal->id.toStdString();
    };
    for (const auto& day : App::db->festivity)
        for (const auto& goal : day->settings)
            claim(goal, goal->cond, [&] { App::action->festivity.draw(goal->id, "0"); });
    // The steps of an archive share the archive's condition, whereas each daily goal brings its
    // own.
    for (const auto& archive : App::db->festivityarchive)
        for (const auto& step : archive->settings)
            claim(step, archive->cond, [&] { App::action->festivity.archive(step->id, {}); });
}

TEST_F(Festivity, AHeroGiftNeedsAChoiceAndThenLeavesItsPage) {
    open<FestivityInitView>();
    showPage(0, 2);
    ui.tap(goal(0, "_btnGet"));
    ui.tap("BenefitView._btnOk");
    EXPECT_TRUE(ui.shows("没有选中武将"));
    // Choosing 2 releases 0, and a second tap on 2 does not release it, so one hero stays chosen.
    for (const char* box : {"0", "2", "2"})
        ui.tap(QString("BenefitView._mcList.%1._mcCheck").arg(box));
    EXPECT_FALSE(ui.get<Button>("BenefitView._mcList.0._mcCheck").selected());
    EXPECT_TRUE(ui.get<Button>("BenefitView._mcList.2._mcCheck").selected());
    ui.tap("BenefitView._btnOk");
    ui.rest();
    // The single call also proves that the first press, made without a choice, sent nothing.
    EXPECT_THAT(calls(), testing::ElementsAre("festivity.draw(festivity_1.5,2)"));
    EXPECT_FALSE(isOpen<BenefitView>());
    EXPECT_EQ(ui.get<ListBase>(screen + "_mcItemList").count(), 0);
}

TEST_F(Festivity, TheOfferIsBoughtOnceAndMissingDataLeavesNothingBehind) {
    // The second day's offer loses its rewards and the third day loses all its goals, to be
    // visited in turn below.
    App::db->festivity[1]->settings.back()->rewards = {};
    App::db->festivity[2]->settings = {};
    open<FestivityInitView>();
    showPage(0, 3);
    // The label shows the full price of 100, while the purchase takes 50.
    EXPECT_EQ(ui.text(screen + "_mcHalfPrice._tfCost"), "100");
    const double gold = player().m2;
    ui.tap(screen + "_mcHalfPrice._btnGet");
    dismissRewards();
    EXPECT_EQ(player().m2, gold - 50);
    EXPECT_TRUE(ui.visible(screen + "_mcHalfPrice._mcHave"));

    // The first day's offer was on show just before, so any text or button left over from it would
    // be caught here.
    showPage(1, 3);
    EXPECT_EQ(ui.text(screen + "_mcHalfPrice._tfName"), "");
    EXPECT_FALSE(ui.visible(screen + "_mcHalfPrice._btnGet"));
    // Just the day is tapped: without goals it has no page to choose.
    ui.tap(screen + "_mcDayList.2");
    EXPECT_FALSE(ui.visible(screen + "_mcHalfPrice"));
    EXPECT_EQ(ui.text(screen + "_mcItemList") + ui.text(screen + "_mcTypeList"), "");
}

} // namespace
