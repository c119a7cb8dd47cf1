/*
 * Claims daily task chests, archive steps, the seven-day gift and the online bonus through their
 * screens, against a sandbox server that keeps the player's state. A tap sends a request, the
 * answer changes the player and the open screen redraws from that. Rewards appear in a popup that
 * has to be dismissed before the test goes on with the screen beneath it.
 */
#include "routes/bonus.h"
#include "core/utils/TimeUtils.h"
#include "game/gamefront/bonus/HomeworkRules.h"
#include "routes/battle.h"
#include "routes/item.h"
#include "support/GameTest.h"

namespace {

struct Bonus : GameTest {
    const QString tasks = "HomeworkView._mcHomework.", archives = "HomeworkView._mcArchive._mcArchives.";

    // The first rest lets the answer arrive and the popup open, the second lets it close. Only
    // popups are closed, so the panel below stays for further checks.
    void dismissRewards() {
        ui.rest();
        EXPECT_TRUE(ui.visible("ItemAlertView"));
        App::dialog->closeAllPopup();
        ui.rest();
    }
};

TEST_F(Bonus, TasksInProgressComeFirstAndThoseDoneLast) {
    QStringList order;
    for (const auto& task : HomeworkRules::orderedTasks())
        order << task->uuid;
    // Rows on the screen follow this order, not the task numbers: row 0 is task 3, row 2 is task 6
    // and row 8 is task 1.
    EXPECT_EQ(order.join(u' '), "3 0 6 7 8 2 4 5 1");

    // Without a dialog there is nowhere to go, so the row must lose its button. The change has to
    // come before the screen is opened.
    App::db->get<HomeworkVO>("homework_3")->dialog = nullptr;
    open<HomeworkView>();
    EXPECT_FALSE(ui.visible(tasks + "_mcList.0._btnGo"));
    EXPECT_EQ(ui.text(tasks + "_mcList.2"), "勇闯魔窟 开始魔王的游戏 1 次。 可获活跃度 10 已完成 0/1 前往");
    // A finished task shows neither its progress nor a button.
    EXPECT_EQ(ui.text(tasks + "_mcList.8"), "求贤若渴 招募武将 2 次。 活跃度 +20");
    ui.tap(tasks + "_mcList.1._btnGo");
    ui.rest();
    EXPECT_TRUE(isOpen<BattleListView>());
}

TEST_F(Bonus, AChestOpensAtItsScoreAndTheNextDayStartsAfresh) {
    open<HomeworkView>();
    EXPECT_EQ(ui.text(tasks + "_tfScore"), "44");
    EXPECT_TRUE(ui.visible("HomeworkView._mcHomeworkTip"));
    EXPECT_FALSE(ui.canTap(tasks + "_mcScores.1._btnGet"));
    ui.tap(tasks + "_mcScores.0._btnGet");
    EXPECT_EQ(lastCall(), "stick.homework(0)");
    dismissRewards();
    EXPECT_TRUE(ui.visible(tasks + "_mcScores.0._mcHave"));
    // The hint goes out because the 44 points open no further chest.
    EXPECT_FALSE(ui.visible("HomeworkView._mcHomeworkTip"));

    // One training adds 5 points, from 44 to 49, and the open screen follows without being
    // reopened.
    App::action->hero.trainingreq(player().stagefighter[0].text(), App::db->herotraining[0]->id);
    ui.rest();
    EXPECT_EQ(ui.text(tasks + "_tfScore"), "49");
    EXPECT_EQ(numberIn(player().festivitystat, "herotraining"), 8);

    clock.advance(TimeUtils::DAY);
    // Moving the clock does not by itself change the player's record; catching up carries the
    // sandbox over into the new day.
    edit([](sandbox::Turn& turn) { turn.catchUp(); });
    EXPECT_EQ(ui.text(tasks + "_tfScore"), "0");
    EXPECT_FALSE(ui.visible(tasks + "_mcScores.0._mcHave"));
}

TEST_F(Bonus, AnArchiveMovesOnStepByStepAndCopesWithMissingData) {
    // An archive without steps must still show its name, but offer nothing to claim.
    App::db->get<FestivityArchiveVO>("festivityarchive_2")->settings = {};
    // No battle matches 77, so the description falls back on the bare numbers.
    App::db->get<FestivityArchiveItemVO>("festivityarchive_1.0")->param1 = 77;
    edit([](sandbox::Turn& turn) { turn.player().level = 20; });
    open<HomeworkView>({1});
    EXPECT_EQ(ui.text(archives + "1._tfDesc"), "攻至『77』的『77.0』");
    EXPECT_EQ(ui.text(archives + "2"), "猛将如云");
    EXPECT_FALSE(ui.visible(archives + "2._btnOk"));
    ui.tap(archives + "0._btnOk");
    EXPECT_EQ(lastCall(), "festivity.archive(festivityarchive_0.1,)");
    dismissRewards();
    // The same row has moved on to the next step, which stays locked because level 20 is below the
    // required 30.
    EXPECT_EQ(ui.text(archives + "0._tfDesc"), "主公达到 30 级（20/30）");
    EXPECT_TRUE(ui.visible(archives + "0._mcLock"));
}

TEST_F(Bonus, TheSevenDayGiftPaysTodaysTabOnce) {
    open<DailyView>();
    // Tab 4 is the day after today's tab 3 and cannot be claimed yet.
    ui.tap("DailyView._mcList.4");
    EXPECT_FALSE(ui.canTap("DailyView._btnOk"));
    ui.tap("DailyView._mcList.3");
    ui.tap("DailyView._btnOk");
    dismissRewards();
    EXPECT_TRUE(ui.visible("DailyView._mcList.3._mcGet"));
    EXPECT_FALSE(ui.canTap("DailyView._btnOk"));
    open<DailyView>();
    EXPECT_TRUE(ui.visible("DailyView._mcList.3._mcToday"));
    EXPECT_FALSE(ui.canTap("DailyView._btnOk"));

    // A panel left open from before would spoil the check that the view does not stay open.
    App::dialog->closeAll();
    // With all seven days taken there is nothing left to offer.
    edit([](sandbox::Turn& turn) { turn.player().stickdaily = 7; });
    open<DailyView>();
    EXPECT_FALSE(isOpen<DailyView>());
}

TEST_F(Bonus, TheOnlinePopupClosesOnEverySuccess) {
    open<OnlineInfoView>({false});
    EXPECT_FALSE(ui.canTap("OnlineInfoView._btnOk"));
    clock.advance(TimeUtils::MINUTE);
    open<OnlineInfoView>({true});
    ui.tap("OnlineInfoView._btnOk");
    ui.rest();
    EXPECT_FALSE(isOpen<OnlineInfoView>());
    dismissRewards();
    EXPECT_EQ(player().stickonline, 1);

    // A success that carries no rewards: no popup follows, yet the panel must close just the same.
    server.answerNext("stick.online", Value::object());
    open<OnlineInfoView>({true});
    ui.tap("OnlineInfoView._btnOk");
    ui.rest();
    EXPECT_FALSE(isOpen<OnlineInfoView>());
}

} // namespace
