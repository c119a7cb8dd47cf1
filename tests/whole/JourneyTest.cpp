#include "game/gamefront/battle/CampaignRules.h"
#include "routes/battle.h"
#include "routes/common.h"
#include "routes/index.h"
#include "routes/login.h"
#include "support/GameTest.h"

namespace {

/// A new player who reads every story, follows every arrow, and otherwise fights on through the campaign.
class Journey : public ClientTest {
protected:
    void createRole() {
        launch();
        ui.tap("SplashScreen");
        ui.tap("LoginView._btnStart");
        ui.tap("ServerView._btnGame");
        for (int taps = 0; taps < 200 && !isOpen<ArmySelectView>(); ++taps) {
            ui.advance(400);
            ui.tapAt({640, 600});
        }
        ui.tap("ArmySelectView._btnGet");
        ui.tap("CreateUserView._btnGet");
        ui.rest();
    }

    void move() {
        ui.advance(isOpen<TaskDialogView>() ? 400 : 1200);
        const Dialog* popup = App::dialog->topPopup();
        const QString top = popup ? popup->name : App::dialog->topPanel()->name;
        ASSERT_FALSE(ui.shows("找不到元件") || ui.shows("没有可以前往的地方")) << qUtf8Printable(ui.text({}));
        if (top == "TaskDialogView")
            ui.tapAt({640, 600});
        else if (top == "BattleFightView" || top == "UnlockDialogView" || top == "DisableView")
            return;
        else if (ui.visible(top + ".TaskTipView"))
            followArrow();
        else if (top == "ItemAlertView")
            ui.tap("ItemAlertView._btnOk");
        else if (top == "BattleIntroView" && !ui.canTap("BattleIntroView._btnStart"))
            return;
        else if (top == "BattleIntroView")
            ui.tap("BattleIntroView._btnStart");
        else if (top == "BattleListInfoView")
            ui.tap("BattleListInfoView._btnExec");
        else if (top == "BattleListView" && (!player().taskDict() || player().currentwar == "war_1.0"))
            ui.tap("BattleListView._mcWarList." + campaign::currentBattleId().section(u'.', 1));
        else if (top == "GameFrontView")
            ui.tap("GameFrontView._mcMenu._btnBattle");
        else
            ui.tap(top + ".close");
    }

    QStringList followed;

private:
    void followArrow() {
        const QString word = ui.text("TaskTipView._tfTip");
        for (const auto& task : App::db->task) {
            for (const auto& step : task->tips) {
                if (step->word != word)
                    continue;
                const QRect control = ui.get(step->button).boundsIn(*App::dialog).toRect();
                const QRect frame = ui.get("TaskTipView._btnTip").boundsIn(*App::dialog).toRect();
                EXPECT_TRUE(control.adjusted(-2, -2, 2, 2).contains(frame) && frame.contains(control.center()))
                    << qUtf8Printable(step->button) << " is at " << control.x() << " | " << control.y() << " | "
                    << control.width() << " | " << control.height();
                followed << step->id;
            }
        }
        ui.tap("TaskTipView._btnTip");
    }
};

TEST_F(Journey, ANewPlayerIsLedThroughEveryStepOfTheTutorialAndEveryLockOpens) {
    createRole();
    QStringList steps;
    for (const auto& task : App::db->task)
        for (const auto& step : task->tips)
            steps << step->id;

    for (int moves = 0; moves < 1500 && followed.size() < steps.size() && !HasFatalFailure(); ++moves)
        move();
    EXPECT_EQ(followed.join(' '), steps.join(' ')) << qUtf8Printable(ui.text({}));
    EXPECT_FALSE(player().taskDict());

    App::dialog->closeAll();
    open<GameFrontView>();
    ui.rest();
    for (const auto& lock : ui.get("GameFrontView._mcMenu._mcUnlock").children())
        EXPECT_FALSE(lock->visible()) << qUtf8Printable(lock->name);
}

} // namespace
