#include "display/Stage.h"
#include "game/common/group/tip/TaskTipView.h"
#include "game/gamefront/battle/CampaignRules.h"
#include "routes/battle.h"
#include "routes/common.h"
#include "routes/index.h"
#include "routes/login.h"
#include "support/GameTest.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace {

/// A new player who reads every story, follows every arrow, and otherwise fights on through the campaign.
class Journey : public ClientTest {
protected:
    void createRole() {
        // With the developer's console, whose handle must stay clear of every step.
        server.portal().dev = 1;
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
        for (const QString& text : strandedLines())
            if (!stranded.contains(text))
                ADD_FAILURE() << qUtf8Printable(stranded.emplace_back(text)) << " strands its last character";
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
        else if (top == "GameFrontView") {
            checkHandle(top);
            ui.tap("GameFrontView._mcMenu._btnBattle");
        } else
            ui.tap(top + ".close");
    }

    QStringList followed;
    /// Each told once.
    QStringList stranded;

    void followArrow() {
        const QString word = ui.text("TaskTipView._tfTip");
        for (const auto& task : App::db->task) {
            for (const auto& step : task->tips) {
                if (step->word != word)
                    continue;
                checkFrame(step->button);
                EXPECT_TRUE(ui.visible(step->button)) << qUtf8Printable(step->button) << " is hidden";
                checkPointing(step->button);
                checkReadable(step->word);
                checkHandle(step->word);
                followed << step->id;
            }
        }
        ui.tap("TaskTipView._btnTip");
    }

    /// The frame is the control's own rectangle, or a part of a large one, and a tap within it can reach nothing
    /// else: the tap goes to the target whatever the player meant.
    void checkFrame(const QString& button) {
        Node& target = ui.get(button);
        const QRect control = target.boundsIn(*App::dialog).toRect();
        const QRect frame = ui.get("TaskTipView._btnTip").boundsIn(*App::dialog).toRect();
        const bool framesAll =
            frame.adjusted(-2, -2, 2, 2).contains(control) && control.adjusted(-8, -8, 8, 8).contains(frame);
        const bool framesPart = control.adjusted(-2, -2, 2, 2).contains(frame) && frame.contains(control.center());
        EXPECT_TRUE(framesAll || framesPart)
            << qUtf8Printable(button) << " is at " << control.x() << " | " << control.y() << " | " << control.width()
            << " | " << control.height() << ", framed at " << frame.x() << " | " << frame.y() << " | " << frame.width()
            << " | " << frame.height();
        Node& tip = ui.get("TaskTipView");
        Node& screen = *tip.parent();
        const QRectF area = ui.get("TaskTipView._btnTip").boundsIn(*tip.stage());
        QStringList held;
        tip.setVisible(false);
        for (double x = area.left() + 1; x < area.right(); x += 3)
            for (double y = area.top() + 1; y < area.bottom(); y += 3) {
                Node* hit = tapTaker(screen.hitTest(screen.parent()->fromStage({x, y})), &target);
                if (hit && !target.contains(*hit) && !hit->contains(target) && !held.contains(controlName(*hit)))
                    held << controlName(*hit);
            }
        tip.setVisible(true);
        EXPECT_EQ(held, QStringList()) << "the frame of " << qUtf8Printable(button) << " holds them";
    }

    /// What the arrow's picture swept over its bob shows no other control of the screen beneath it: nothing of a
    /// control paints there but the target, what holds it and the grounds that it stands on.
    void checkSweptClear(const QString& button) {
        Node& tip = ui.get("TaskTipView");
        Node& target = ui.get(button);
        Node& screen = *tip.parent();
        Stage& stage = *tip.stage();
        const QRectF area = (App::dialog->toStage()).mapRect(swept.adjusted(4, 4, -4, -4));
        const QRectF surface = App::dialog->toStage().mapRect(QRectF(0, 0, 1280, 720));
        const QRectF aim = target.boundsIn(stage);
        std::vector<Node*> painters;
        std::function<void(Node&)> collect = [&](Node& node) {
            if (!node.visible() || node.alpha() <= 0 || &node == &tip || target.contains(node))
                return;
            bool inner = false;
            for (const auto& child : node.children()) {
                inner |= child->visible();
                collect(*child);
            }
            const QRectF bounds = node.boundsIn(stage);
            const bool paints = dynamic_cast<Image*>(&node) || dynamic_cast<Label*>(&node) || !inner;
            // Of a control: the screen's own furniture has no name.
            bool named = false;
            for (const Node* above = &node; above != &screen && !named; above = above->parent())
                named = !above->name.isEmpty();
            if (paints && named && bounds.intersects(area) && !bounds.contains(surface) && !bounds.contains(aim))
                painters.push_back(&node);
        };
        collect(screen);
        tip.setVisible(false);
        const QRect pixels = area.toAlignedRect() & QRect(QPoint(), stage.size().toSize());
        const QImage shown = ui.picture().copy(pixels);
        QStringList under;
        for (Node* node : painters) {
            node->setVisible(false);
            if (ui.picture().copy(pixels) != shown && !under.contains(controlName(*node)))
                under << controlName(*node);
            node->setVisible(true);
        }
        tip.setVisible(true);
        ui.picture();
        EXPECT_EQ(under, QStringList()) << "the arrow to " << qUtf8Printable(button) << " lies over them";
    }

    /// The arrow, over the whole of its bob, lies over its own control and no other that takes a tap, a list's cell
    /// included; its head points into the control.
    void checkPointing(const QString& button) {
        Node& tip = ui.get("TaskTipView");
        Stage& stage = *tip.stage();
        Node& target = ui.get(button);
        const QTransform arrow = ui.get("TaskTipView._mcArrow").toStage();
        // At rest the picture's point, in the middle of its right edge, is at (88, 34), 12 short of the frame.
        const auto& picture = static_cast<const Image&>(ui.get("TaskTipView._mcArrowPic"));
        const QSize size = picture.size().toSize();
        const QPointF point(100, 34);
        EXPECT_TRUE(target.boundsIn(stage).contains(arrow.map(point))) << qUtf8Printable(button);
        Node& screen = *tip.parent();
        const QImage shape = picture.image().scaled(size);
        QStringList crossed;
        const auto passesClear = [&](QPointF point) {
            // Within the served screen: a popup's mask as it fades hides nothing that matters here.
            Node* hit = tapTaker(screen.hitTest(screen.parent()->fromStage(point)), &target);
            // A card that the target lies on, such as its list row, is part of what the arrow points at.
            const bool under = hit && hit->boundsIn(stage).contains(target.boundsIn(stage));
            if (hit && !target.contains(*hit) && !under && !crossed.contains(controlName(*hit)))
                crossed << controlName(*hit);
        };
        constexpr double bob = 800, steps = 8;
        swept = {};
        for (int step = 0; step < steps; ++step) {
            const QTransform drawn = picture.toStage();
            swept |= picture.boundsIn(*App::dialog);
            tip.setVisible(false);
            for (int x = 1; x < size.width(); x += 3)
                for (int y = 1; y < size.height(); y += 3)
                    if (qAlpha(shape.pixel(x, y)) > 128)
                        passesClear(drawn.map(QPointF(x, y)));
            // And the gap between the point at rest and the frame.
            for (double x = point.x() - 12; x <= point.x(); x += 4)
                passesClear(arrow.map(QPointF(x, point.y())));
            tip.setVisible(true);
            ui.advance(bob / steps);
        }
        EXPECT_EQ(crossed, QStringList()) << "the arrow to " << qUtf8Printable(button) << " crosses them";
        checkSweptClear(button);
    }

    /// What the arrow's picture covered over its last bob, in the panel layer's coordinates.
    QRectF swept;

    /// The folded console's handle lies over no control of the screen, nor over the step's frame, bubble or arrow.
    void checkHandle(const QString& where) {
        const QRectF handle = ui.get("DebugPanelView._btnFold").boundsIn(*services.stage);
        if (ui.visible("TaskTipView"))
            for (const char* part : {"TaskTipView._btnTip", "TaskTipView._mcTip", "TaskTipView._mcArrow"}) {
                const QRect covered = ui.get(part).boundsIn(*services.stage).toRect();
                EXPECT_FALSE(covered.intersects(handle.toRect()))
                    << "the handle covers " << part << " of " << qUtf8Printable(where) << " at " << covered.x() << " | "
                    << covered.y() << " | " << covered.width() << " | " << covered.height();
            }
        else
            EXPECT_EQ(controlsWithin(handle), QStringList()) << qUtf8Printable(where);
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
              "潜力：", "HeroUpgradeResultView.cancel"}},
            {"打开老兵备下的礼包",
             {"ItemListView._mcItem0.0._mcInfo._tfName", "ItemListView._mcItem0.0._mcInfo._tfDesc"}},
            {"发起挑战！",
             {"BattleListInfoView._mcItem.0._tfName", "BattleListInfoView._mcItem.1._tfName",
              "BattleListInfoView._btnSweep"}},
            {"这里还空着一个阵位", {"GameFrontView._mcArmy._mcHeroes.0._tfName"}},
            {"请他上阵",
             {"HeroShipChangeView._mcItem.0._mcInfo._tfName", "HeroShipChangeView._mcItem.0._mcInfo._mcAttruse"}},
            {"为他安排一场试练",
             {"HeroListView._mcTab.2", "HeroListView._mcTab.3", "HeroListView._mcItem.0._mcInfo._tfName",
              "HeroListView._mcItem.0._mcInfo._mcAttruse"}},
            {"前往铜雀台", {"AdventureView._mcAdventures.1._btnGo"}},
            {"请主公入席", {"CallbackGiftView._tfRule"}},
            {"前往争霸", {"ActivityView._mcAdventures.1._btnGo"}},
            {"就拿他来祭旗", {"PVPListView._mcBattles.3._mcInfo._tfName", "PVPListView._mcBattles.3._mcInfo._tfRank"}},
        };
        Node& tip = ui.get("TaskTipView");
        const QRectF bubble = ui.get("TaskTipView._mcTip").boundsIn(*App::dialog);
        // Where the arrow's picture went over its bob.
        const QRectF arrow = swept.adjusted(4, 4, -4, -4);
        const QStringList lines = static_cast<const Label&>(ui.get("TaskTipView._tfTip")).lines();
        EXPECT_TRUE(lines.size() < 2 || lines.back().trimmed().size() > 1)
            << "the bubble of " << qUtf8Printable(word)
            << " leaves a character on a line of its own: " << qUtf8Printable(lines.join(" / "));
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
                // A label's own text, which may be shorter than the label.
                const auto* label = dynamic_cast<const Label*>(node);
                const QRectF area =
                    label ? (node->toStage() * App::dialog->toStage().inverted()).mapRect(label->textArea())
                          : node->boundsIn(*App::dialog);
                EXPECT_FALSE(area.intersects(bubble))
                    << "the bubble of " << qUtf8Printable(word) << " covers " << qUtf8Printable(spoken);
                EXPECT_FALSE(area.intersects(arrow))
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

TEST_F(Journey, TheBottomMenusArrowsPassClearOfAFullLineUp) {
    createRole();
    // Every place open, and most of them empty: their name plates reach down towards the menu.
    QStringList pointed;
    for (const auto& task : App::db->task) {
        const QString button = task->tips.value(0) ? task->tips[0]->button : QString();
        if (!button.startsWith("GameFrontView._mcMenu."))
            continue;
        edit([&](sandbox::Turn& turn) {
            turn.player().level = 30;
            turn.player().task = task->id;
        });
        App::dialog->closeAll();
        App::taskTip->clearTask();
        open<GameFrontView>();
        for (int taps = 0; taps < 20 && !ui.visible("GameFrontView.TaskTipView"); ++taps) {
            ui.advance(1200);
            if (isOpen<TaskDialogView>())
                ui.tapAt({640, 600});
        }
        ASSERT_TRUE(ui.visible("GameFrontView.TaskTipView")) << qUtf8Printable(task->id);
        ASSERT_TRUE(ui.find("GameFrontView._mcArmy._mcHeroes.5"));
        checkPointing(button);
        pointed << button.section(u'.', 2);
    }
    EXPECT_EQ(pointed.size(), 8) << qUtf8Printable(pointed.join(' '));
}

} // namespace
