#include "display/Stage.h"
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
                checkPointing(step->button);
                checkReadable(step->word);
                followed << step->id;
            }
        }
        ui.tap("TaskTipView._btnTip");
    }

    /// The arrow's head, up to where it meets the frame, lies over its own control and no other that takes a tap.
    /// The tail may pass over anything: the eye follows the head.
    void checkPointing(const QString& button) {
        Node& tip = ui.get("TaskTipView");
        Stage& stage = *tip.stage();
        Node& target = ui.get(button);
        const QTransform arrow = ui.get("TaskTipView._mcArrow").toStage();
        // The picture's resting place is 88 × 68 with the point in the middle of its right edge, 12 short of the frame.
        EXPECT_TRUE(target.boundsIn(stage).contains(arrow.map(QPointF(100, 34)))) << qUtf8Printable(button);
        Node& screen = *tip.parent();
        tip.setVisible(false);
        QStringList crossed;
        for (double x = 44; x <= 100; x += 4)
            for (double y = 6; y <= 62; y += 4) {
                // Within the served screen: a popup's mask as it fades hides nothing that matters here.
                Node* hit = screen.hitTest(screen.parent()->fromStage(arrow.map(QPointF(x, y))));
                while (hit && !hit->onClick && !target.contains(*hit))
                    hit = hit->parent();
                // A card that the target lies on, such as its list row, is part of what the arrow points at.
                const bool under = hit && hit->boundsIn(stage).contains(target.boundsIn(stage));
                if (hit && !target.contains(*hit) && !under && !crossed.contains(hit->name))
                    crossed << hit->name;
            }
        tip.setVisible(true);
        EXPECT_EQ(crossed, QStringList()) << "the arrow to " << qUtf8Printable(button) << " crosses them";
    }

    /// What a step's words are about stays readable beside the bubble and the arrow: controls by path, fixed texts
    /// as they read.
    void checkReadable(const QString& word) {
        static const QHash<QString, QStringList> spokenOf{
            {"这一次分文不取",
             {"BuyHeroView._mcList.0._tfMoney", "BuyHeroView._mcList.0._tfNote", "BuyHeroView._mcList.1._tfMoney",
              "BuyHeroView._mcList.1._tfNote", "BuyHeroView._mc1"}},
            {"开始试练", {"HeroUpgradeView._tfPot", "HeroUpgradeView._tfItem", "潜力：", "仙丹："}},
            {"果然是一员良将", {"HeroInfoView._mcTab", "HeroInfoView._tfName"}},
            {"留下这次的成果",
             {"HeroUpgradeResultView._mcAttruse", "HeroUpgradeResultView._tfHidd0", "HeroUpgradeResultView._tfHidd1",
              "潜力："}},
        };
        Node& tip = ui.get("TaskTipView");
        const QRectF bubble = ui.get("TaskTipView._mcTip").boundsIn(*App::dialog);
        const QRectF arrow = (ui.get("TaskTipView._mcArrow").toStage() * App::dialog->toStage().inverted())
                                 .mapRect(QRectF(0, 0, 88, 68))
                                 .adjusted(4, 4, -4, -4);
        for (const QString& spoken : spokenOf.value(word)) {
            std::vector<Node*> found;
            if (Node* node = ui.find(spoken))
                found.push_back(node);
            std::function<void(Node&)> readable = [&](Node& node) {
                if (node.visible() && &node != &tip && node.shownText() == spoken)
                    found.push_back(&node);
                for (const auto& child : node.children())
                    readable(*child);
            };
            if (found.empty())
                readable(*tip.parent());
            ASSERT_FALSE(found.empty()) << qUtf8Printable(spoken) << " is not on the screen";
            for (const Node* node : found) {
                EXPECT_FALSE(node->boundsIn(*App::dialog).intersects(bubble))
                    << "the bubble of " << qUtf8Printable(word) << " covers " << qUtf8Printable(spoken);
                EXPECT_FALSE(node->boundsIn(*App::dialog).intersects(arrow))
                    << "the arrow of " << qUtf8Printable(word) << " covers " << qUtf8Printable(spoken);
            }
        }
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
