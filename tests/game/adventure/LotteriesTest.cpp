/*
 * Plays the daily and the hourly lottery against the sandbox server: choosing numbers, the request
 * that is sent, the draw, and the player's own bet as the reward views show it. Time passes by
 * editing the stored day or bet time, after which the interface is advanced so that it notices the
 * draw.
 */
#include "routes/adventure.h"
#include "support/GameTest.h"
#include "ui/Button.h"

namespace {

using LotteryTest = GameTest;

TEST_F(LotteryTest, FiveNumbersAreSentAscendingAndLockTheGrid) {
    const auto pick = [&](int number) { ui.tap("LuckyView._mcList." + toText(number - 1)); };
    open<LuckyView>();
    // 20, 3, 11, 7 and 1 fill the five places, so 2 is ignored, and the second 1 takes the first
    // back. Four remain, the bet is not sent, and 15 completes it.
    for (const int number : {20, 3, 11, 7, 1, 2, 1})
        pick(number);
    const auto before = calls();
    ui.tap("LuckyView._btnAction");
    EXPECT_EQ(calls(), before);
    pick(15);
    ui.tap("LuckyView._btnAction");
    ui.rest();
    EXPECT_EQ(lastCall(), "stick.vote(3:7:11:15:20)");
    EXPECT_FALSE(ui.canTap("LuckyView._mcList.0"));
    EXPECT_FALSE(ui.visible("LuckyView._btnRandom"));
}

TEST_F(LotteryTest, TheNextDayDrawsAndPaysByTheNumbersHit) {
    open<LuckyView>();
    ui.tap("LuckyView._btnRandom");
    ui.tap("LuckyView._btnAction");
    ui.rest();
    const QString bet = player().vote;
    const double copper = player().m1;
    edit([](sandbox::Turn& turn) { turn.role.day = "yesterday"; });
    ui.advance(2000);
    const QStringList draw = App::db->server->lastvote.split(u':');
    const auto hits = std::ranges::count_if(bet.split(u':'), [&](const QString& n) { return draw.contains(n); });
    ASSERT_GT(hits, 0) << "this seed shows no prize";
    // The reward table runs from the best result down: five hits read entry 0, three hits entry 2.
    // The last reward of the entry is the copper.
    EXPECT_EQ(player().m1 - copper, App::db->votereward[5 - int(hits)]->rewards.back()->value);
    ui.tap("ItemAlertView._btnOk");

    open<LuckyView>();
    EXPECT_TRUE(ui.visible("LuckyView._btnRandom"));
    ui.tap("LuckyView._btnInfo");
    EXPECT_EQ(ui.text("VoteRewardView._tfPlayerVote"), bet);
}

TEST_F(LotteryTest, TheOwnLastBetShowsForADay) {
    open<VoteRewardView>();
    EXPECT_EQ(ui.text("VoteRewardView._tfPlayerVote"), "3:7:12:18:20");
    // One second more than a day old, so the bet just drops out of the display.
    edit([](sandbox::Turn& turn) { turn.player().votetime = turn.now() - 24 * 3600 - 1; });
    open<VoteRewardView>();
    EXPECT_EQ(ui.text("VoteRewardView._tfPlayerVote"), "");
}

TEST_F(LotteryTest, AnHourlyBetStandsUntilItIsDrawn) {
    open<NewLuckyView>();
    ui.tap("NewLuckyView._mcList.1");
    ui.tap("LuckySelectView._mcList.6");
    ui.tap("NewLuckyView._btnAction");
    ui.untilShown("已投注，请等待开奖");
    // Cell 6 of the selection stands for the number 7, and it went into the middle place. The two
    // places left alone are sent as 1.
    EXPECT_EQ(lastCall(), "stick.lottery(1:7:1)");
    EXPECT_FALSE(ui.canTap("NewLuckyView._mcList.1"));

    // Moving the bet an hour into the past makes its draw due without waiting for it.
    edit([](sandbox::Turn& turn) { turn.player().lotterytime -= 3600; });
    ui.advance(2000);
    EXPECT_TRUE(ui.visible("ItemAlertView"));
    EXPECT_EQ(ui.get<Button>("NewLuckyView._btnAction").skin(), "png.dialog.btn.投注");
    open<LuckyRewardView>();
    EXPECT_EQ(ui.text("LuckyRewardView._tfPlayerVote"), "1 7 1");
}

} // namespace
