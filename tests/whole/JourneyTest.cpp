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
                checkBubble(step->button, step->word);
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

    /// The controls that a tap somewhere in `area`, in the panel layer's coordinates, would reach on the served
    /// screen, as the stage's hit testing finds them: not the target, what it holds or what it stands on.
    QStringList reachedWithin(const QRectF& area, Node& target) {
        Node& tip = ui.get("TaskTipView");
        Node& screen = *tip.parent();
        const QRectF aim = target.boundsIn(*App::dialog);
        QStringList reached;
        tip.setVisible(false);
        for (double x = area.left() + 1; x < area.right() - 1; x += 3)
            for (double y = area.top() + 1; y < area.bottom() - 1; y += 3) {
                Node* hit = tapTaker(
                    screen.hitTest(screen.parent()->fromStage(App::dialog->toStage().map(QPointF(x, y)))), &target);
                if (hit && !target.contains(*hit) && !hit->contains(target) &&
                    !hit->boundsIn(*App::dialog).contains(aim) && !reached.contains(controlName(*hit)))
                    reached << controlName(*hit);
            }
        tip.setVisible(true);
        return reached;
    }

    /// The bubble stands level with the frame, left or right of it, and covers no control that takes taps unless
    /// the other side would cover one too, or leave the screen, or meet the arrow.
    void checkBubble(const QString& button, const QString& word) {
        Node& target = ui.get(button);
        const QRectF frame = ui.get("TaskTipView._btnTip").boundsIn(*App::dialog);
        const QRectF bubble = ui.get("TaskTipView._mcTip").boundsIn(*App::dialog);
        const bool left = bubble.right() == frame.left();
        EXPECT_TRUE(bubble.bottom() == frame.bottom() || bubble.top() == frame.top()) << qUtf8Printable(word);
        EXPECT_TRUE(left || bubble.left() == frame.right()) << qUtf8Printable(word);
        const QStringList covered = reachedWithin(bubble, target);
        if (covered.isEmpty())
            return;
        const QRectF other =
            bubble.translated(left ? frame.width() + bubble.width() : -frame.width() - bubble.width(), 0);
        const bool otherClear = QRectF(0, 0, 1280, 720).contains(other) &&
                                !other.intersects(swept.adjusted(4, 4, -4, -4)) &&
                                reachedWithin(other, target).isEmpty();
        EXPECT_FALSE(otherClear) << "the bubble of " << qUtf8Printable(word) << " covers "
                                 << qUtf8Printable(covered.join(' ')) << ", and its other side is clear";
    }

    /// The arrow points down or up into its control and, over the whole of its bob, lies over no other that takes a
    /// tap, a list's cell included, unless the other way would too. Gives those that it crosses.
    QStringList checkPointing(const QString& button) {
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
        const double rotation = ui.get("TaskTipView._mcArrow").rotation();
        EXPECT_TRUE(rotation == 90 || rotation == -90)
            << "the arrow to " << qUtf8Printable(button) << " lies at " << rotation;
        if (crossed.isEmpty())
            return crossed;
        // Crossing is the lesser harm only where the arrow from the other way would cross one too, or leave the
        // screen.
        const QRectF aim = target.boundsIn(*App::dialog);
        const QRectF other = swept.translated(0, aim.top() + aim.bottom() - swept.top() - swept.bottom());
        const bool otherClear =
            QRectF(0, 0, 1280, 720).contains(other) && reachedWithin(other.adjusted(4, 4, -4, -4), target).isEmpty();
        EXPECT_FALSE(otherClear) << "the arrow to " << qUtf8Printable(button) << " crosses "
                                 << qUtf8Printable(crossed.join(' ')) << ", and the other way is clear";
        return crossed;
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

    /// The bubble's words leave no character on a line of its own.
    void checkReadable(const QString& word) {
        const QStringList lines = static_cast<const Label&>(ui.get("TaskTipView._tfTip")).lines();
        EXPECT_TRUE(lines.size() < 2 || lines.back().trimmed().size() > 1)
            << "the bubble of " << qUtf8Printable(word)
            << " leaves a character on a line of its own: " << qUtf8Printable(lines.join(" / "));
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
        EXPECT_EQ(checkPointing(button), QStringList()) << "the arrow to " << qUtf8Printable(button) << " crosses them";
        pointed << button.section(u'.', 2);
    }
    EXPECT_EQ(pointed.size(), 8) << qUtf8Printable(pointed.join(' '));
}

} // namespace
