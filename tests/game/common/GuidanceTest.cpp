/*
 * Drives the new-player guidance through the user interface: tutorial steps with an arrow and a
 * bubble, the hint on an empty list, and the paged story dialog. The tutorial tests put a task in
 * the client's database, open small screens, pass them to Guidance::initTask and then tap through
 * the shared arrow. A step's path such as "Camp.a" joins a screen name and a control name, so the
 * names given to sheets and buttons must agree with the task. Notices, pages and popups take time,
 * so ui.rest() comes before a check on their settled state.
 */
#include "game/common/Guidance.h"

#include "core/ui/core/UIPanelPop.h"
#include "game/common/group/tip/GuideTipView.h"
#include "game/common/group/tip/TaskDialogView.h"
#include "game/common/group/tip/TaskTipView.h"
#include "plugin/sdk/ISDK.h"
#include "routes/index.h"
#include "routes/item.h"
#include "support/GameTest.h"
#include "support/Sheet.h"
#include "support/TestStore.h"
#include "ui/Label.h"
#include "utils/ComponentUtils.h"

namespace {

// A null hero makes the player the speaker: the story dialog then puts the player's own name
// before the line.
Ref<DramaDialogVO> says(const Ref<CharVO>& hero, const QString& content) {
    return make<DramaDialogVO>({{"hero", hero}, {"content", content}});
}

struct Tutorial : GameTest {
    /// Makes it the player's task. Each step points at the same rectangle, and says its own path.
    Ref<TaskVO> begin(std::initializer_list<const char*> paths, const QString& id = "task_test") {
        const auto task = make<TaskVO>({{"id", id}});
        for (const char* path : paths)
            task->tips.push_back(make<TaskTipVO>(
                {{"x", 100}, {"y", 500}, {"width", 120}, {"height", 80}, {"word", path}, {"button", path}}));
        // The player record holds just the id, so the task must also be in the database under that
        // id. Both changes are made on the client; a test that needs the server's player to have a
        // task sets it through edit().
        App::db->add(task);
        player().task = id;
        return task;
    }
    /// A screen with the buttons "a" and "b", which note their taps.
    Sheet& screen(const QString& name) {
        Sheet& sheet = Sheet::open(name, name);
        // The name is a reference parameter, but [=] stores a copy of the string, so the handler
        // can run long after screen() has returned.
        for (const char* button : {"a", "b"})
            sheet.add<PlateButton>(at(600, 200 + sheet.childCount() * 80).named(button)).onClick = [=, this] {
                taps << name + "." + button;
            };
        return sheet;
    }
    // A hidden arrow yields a null string, which Qt compares as equal to "". A check against ""
    // therefore holds when no step is on display, whatever text the label still has.
    QString word() { return arrow.visible() ? arrow._tfTip.text() : QString(); }
    void follow() { ui.tap("TaskTipView._btnTip"); }

    // The base fixture is constructed before this member, so App::taskTip has to be set by the end
    // of its constructor.
    TaskTipView& arrow = *App::taskTip;
    QStringList taps;
};

TEST_F(Tutorial, PlaysTheUnlockThenTheStoryThenTheStepsOfItsOwnScreen) {
    const auto task = begin({"Camp.a", "Camp.lost", "Camp.b"});
    task->unlock = DialogEnum::BUYHERO();
    task->dialogs = {says({}, "出发")};
    // None of the steps lies on Town, so the call declines, and the unlock notice and the story
    // are still to come when Camp asks.
    EXPECT_FALSE(Guidance::initTask(screen("Town")));
    EXPECT_TRUE(Guidance::initTask(screen("Camp")));
    ui.untilShown("『招募』功能已经开启");
    ui.untilShown("出发");
    EXPECT_EQ(timesHeard("dead"), 1);
    // The first step holds back until the story's single line has been tapped away.
    EXPECT_EQ(word(), "");
    ui.rest();
    ui.tapAt({640, 100});
    ui.rest();

    EXPECT_EQ(word(), "Camp.a");
    // While a step is showing, the other button of the same screen cannot be reached.
    EXPECT_FALSE(ui.canTap("Camp.b"));
    follow();
    // The second step names a control that the sheet does not have. Following it reports the name
    // and moves on, so the third follow() reaches Camp.b and the task does not get stuck.
    follow();
    EXPECT_TRUE(ui.shows("找不到元件: Camp.lost"));
    follow();
    EXPECT_EQ(taps, QStringList({"Camp.a", "Camp.b"}));
    EXPECT_TRUE(ui.canTap("Camp.b"));
}

TEST_F(Tutorial, PlacesTheArrowAndTheBubbleAroundTheTarget) {
    // The same button serves all three steps, so what changes between them is the rectangle and
    // the word.
    const auto task = begin({"BattleListView.a", "BattleListView.a", "BattleListView.a"});
    for (const auto& [field, value] : {std::pair{"x", 600}, {"y", 100}, {"width", 100}, {"height", 100}})
        task->tips[1]->set(field, value);
    // A word made of this prefix and a battle's name replaces the step's rectangle with the
    // battle's place on the map.
    task->tips[2]->word = "攻打" + App::db->war[0]->battles[2]->name;
    Guidance::initTask(screen("BattleListView"));
    ui.rest();
    // The arrow's tip is its local point (100, 34). Turned by 90 degrees and placed at (194, 400),
    // the tip lands on (194 - 34, 400 + 100) = (160, 500), the middle of the target's top edge.
    // The bubble starts at the right edge, 100 + 120 = 220, and shares the bottom, 500 + 80 = 580.
    EXPECT_EQ(arrow._mcArrow.pos(), QPointF(194, 400));
    EXPECT_EQ(arrow._mcTip.boundsIn(arrow).bottomLeft(), QPointF(220, 580));
    follow();
    // This target is near the top, so the arrow comes from below, turned by -90 degrees: the tip
    // is at (616 + 34, 300 - 100) = (650, 200), the middle of the bottom edge. The bubble moves to
    // the left side, 200 before the target's x of 600.
    EXPECT_EQ(arrow._mcArrow.pos(), QPointF(616, 300));
    EXPECT_EQ(arrow._mcTip.pos(), QPointF(400, 100));
    follow();
    // Battle 2 corresponds to scene item 2, and the tap area starts 50 to the left of and above
    // that point.
    const auto point = App::db->war[0]->scene->items[2];
    EXPECT_EQ(arrow._btnTip.pos(), QPointF(point->x - 50, point->y - 50));
}

TEST_F(Tutorial, TheArrowAndTheBubbleTakeTheOtherWayOrSideOnlyWhereTheirOwnCoversATappableControl) {
    // The target is low and right of the middle: the arrow comes down from above and the bubble stands on its left.
    const QRectF target(600, 400, 120, 60);
    const auto task = begin({"Camp.t"});
    for (const auto& [field, value] :
         {std::pair{"x", target.x()}, {"y", target.y()}, {"width", target.width()}, {"height", target.height()}})
        task->tips[0]->set(field, value);
    // Each rectangle blocks one place. The arrow reaches 100 away from the target, so it takes y
    // 300 to 400 above or 460 to 560 below. The bubble is 200 wide and takes x 400 to 600 on the
    // left or 720 to 920 on the right.
    const QRectF above(630, 320, 60, 40), below(630, 500, 60, 40), left(450, 350, 80, 80), right(760, 350, 80, 80);
    // A bare area that takes taps, as an empty line-up slot; a text that takes none; and a plate under the target.
    enum Kind { Tapped, Text, Ground };
    const QRectF ground(380, 280, 560, 200);
    // A rotation of 90 means the arrow is above the target and -90 below it. A bubbleX of 400 is
    // the left side, 600 - 200, and 720 the right side, 600 + 120. With both places covered, the
    // preferred one is kept.
    const struct {
        const char* what;
        std::vector<std::pair<Kind, QRectF>> others;
        double rotation, bubbleX;
    } cases[] = {
        {"nothing else", {}, 90, 400},
        {"a control above", {{Tapped, above}}, -90, 400},
        {"controls above and below", {{Tapped, above}, {Tapped, below}}, 90, 400},
        {"a control on the left", {{Tapped, left}}, 90, 720},
        {"controls on both sides", {{Tapped, left}, {Tapped, right}}, 90, 400},
        {"a text on the left and above", {{Text, left}, {Text, above}}, 90, 400},
        {"a plate under the target", {{Ground, ground}}, 90, 400},
    };
    for (const auto& [what, others, rotation, bubbleX] : cases) {
        Sheet& camp = Sheet::open("Camp", "Camp");
        for (const auto& [kind, area] : others) {
            const Place place = at(area.x(), area.y(), area.width(), area.height());
            // An empty click handler is enough to make a box count as tappable; the label gets
            // none and must not push the arrow or the bubble away.
            if (kind == Text)
                camp.add<Label>(place, {.text = "潜力"});
            else
                camp.add<Box>(place).onClick = [] {};
        }
        // The target is added last so that it lies above the plate of the last case and can still
        // be tapped.
        camp.add<PlateButton>(at(target.x(), target.y(), target.width(), target.height()).named("t")).onClick = [this] {
            taps << "t";
        };
        // The same task is shown again on a new sheet in each round, so the arrow has to drop the
        // step left from the round before.
        arrow.clearTask();
        Guidance::initTask(camp);
        ui.rest();

        EXPECT_EQ(arrow._mcArrow.rotation(), rotation) << what;
        // The arrow must touch the near edge: (660, 400) when it comes from above, (660, 460) when
        // it comes from below.
        const QPointF edge(target.center().x(), rotation == 90 ? target.top() : target.bottom());
        // The arrow is rotated, so its tip and the edge are both mapped to the stage before they
        // are compared.
        EXPECT_EQ(arrow._mcArrow.toStage().map(QPointF(100, 34)), camp.toStage().map(edge)) << what;
        const QRectF bubble = arrow._mcTip.boundsIn(camp);
        EXPECT_EQ(bubble.topLeft(), QPointF(bubbleX, target.bottom() - bubble.height())) << what;
        EXPECT_EQ(arrow._btnTip.boundsIn(camp), target) << what;
    }
    follow();
    EXPECT_EQ(taps, QStringList{"t"});
}

/// A popup whose bubble place on the left holds a tappable badge.
struct Badged : UIPanelPop {
    Badged() {
        // Must equal the first part of the step's path "Badged.t", or the popup is not recognised
        // as that step's screen.
        name = "Badged";
        add<PlateButton>(at(600, 400, 120, 60).named("t"));
        // Same rectangle as the "control on the left" case above, so the bubble has to go to the
        // right side.
        add<Box>(at(450, 350, 80, 80)).onClick = [] {};
    }
    using UIPanelPop::open;
};

TEST_F(Tutorial, PlacesTheBubbleForAPopupAtRestWhileItSlidesIn) {
    const auto task = begin({"Camp.a", "Badged.t"});
    for (const auto& [field, value] : {std::pair{"x", 600}, {"y", 400}, {"width", 120}, {"height", 60}})
        task->tips[1]->set(field, value);
    const auto popup = std::make_shared<Badged>();
    Sheet& camp = screen("Camp");
    // Replaces the handler that notes taps. The guidance is asked for right after open(), while
    // the popup is still moving, so a place worked out from its momentary position would come out
    // wrong.
    camp.child("a")->onClick = [&] {
        popup->open();
        Guidance::initTask(*popup);
    };
    Guidance::initTask(camp);
    ui.rest();
    follow();
    ui.rest();
    EXPECT_EQ(word(), "Badged.t");
    // 600 + 120 = 720 in the popup's own coordinates: the right side, since the badge covers the
    // left one.
    EXPECT_EQ(arrow._mcTip.boundsIn(*popup).left(), 720);
}

TEST_F(Tutorial, FollowsATapIntoAnotherScreenAndPassesOverStepsWithoutATarget) {
    // Empty paths stand before, between and after the real steps, to show that each of these
    // positions is passed over.
    begin({"", "Camp.a", "", "Town.b", ""});
    Sheet& camp = screen("Camp");
    // The next screen opens inside the tap on the current target, so the guidance is entered again
    // before that tap has finished. This handler notes nothing, which is why taps holds just
    // "Town.b" later.
    camp.child("a")->onClick = [this] { Guidance::initTask(screen("Town")); };
    Guidance::initTask(camp);
    follow();
    EXPECT_EQ(word(), "Town.b");
    follow();
    EXPECT_EQ(taps, QStringList{"Town.b"});
    begin({"Camp.b"}, "task_next");
    // The trailing empty step did not keep the first task alive, so a new one can start.
    EXPECT_TRUE(Guidance::initTask(screen("Camp")));
}

TEST_F(Tutorial, StepsAsideWhileAPopupStandsOverItsScreen) {
    begin({"Camp.a", "Camp.b"});
    Sheet& camp = screen("Camp");
    // Here the guided tap itself brings up the popup; the second half of the test opens one from
    // elsewhere. In both cases Camp.b waits and returns once the popup is gone.
    camp.child("a")->onClick = [] { App::dialog->confirm("收下"); };
    Guidance::initTask(camp);
    follow();
    ui.rest();
    EXPECT_EQ(word(), "");
    App::dialog->closeAllPopup();
    ui.rest();
    EXPECT_EQ(word(), "Camp.b");

    App::dialog->confirm("又来");
    ui.rest();
    EXPECT_EQ(word(), "");
    App::dialog->closeAllPopup();
    ui.rest();
    follow();
    EXPECT_EQ(taps, QStringList{"Camp.b"});
}

TEST_F(Tutorial, EndsATaskOnTheServerBeforeItTapsTheLastTarget) {
    // The server ends the task that it holds itself, task_1, and goes on to task_2, although the
    // client follows a task with another id.
    edit([](sandbox::Turn& turn) { turn.player().task = "task_1"; });
    begin({"Camp.a", "Camp.b"})->action = App::db->get<ActionVO>("action_player_endtask");
    Sheet& camp = screen("Camp");
    Guidance::initTask(camp);
    follow();

    // A refused call must leave the last target untapped, so the single tap noted is still the one
    // on Camp.a. The step is kept as well: after initTask one follow() is enough to try again.
    server.refuseNext("player.endtask");
    follow();
    ui.rest();
    EXPECT_EQ(word(), "");
    EXPECT_EQ(taps.size(), 1);

    QString taskAtTap;
    // Reads the task at the moment of the tap. Seeing task_2 proves that the server's answer was
    // applied before the target got its tap.
    camp.child("b")->onClick = [&] { taskAtTap = player().task; };
    Guidance::initTask(camp);
    follow();
    ui.rest();
    EXPECT_EQ(taskAtTap, "task_2");
    EXPECT_EQ(calls(), QStringList(2, "player.endtask()"));
}

TEST_F(Tutorial, ALogoutTakesTheShadeAwayAndForgetsTheStep) {
    begin({"Camp.a", "Camp.b"});
    Guidance::initTask(screen("Camp"));
    follow();
    App::events->dispatch(SDKEvent::USER_RESELECT_SERVER);
    EXPECT_FALSE(arrow.visible());
    // The task was halfway through, yet after the logout the same screen no longer resumes it.
    EXPECT_FALSE(Guidance::initTask(screen("Camp")));
}

struct Hint : GameTest {};

TEST_F(Hint, StandsOnAnEmptyListAndLeadsToItsScreens) {
    GuideTipView& hint = *App::guideTip;
    const auto tip = make<TipVO>({{"id", "tip_item_no_item"}});
    Sheet& sheet = Sheet::open();
    // The second argument says whether the list is empty: true puts the hint on the sheet, false
    // takes it off its parent.
    Guidance::showTip(tip, true, sheet);
    EXPECT_EQ(hint._mcBg.y(), 380);
    Guidance::showTip(tip, false, sheet);
    EXPECT_FALSE(hint.parent());

    // The first panel does not exist and must end in an error message; the second takes its path
    // from the route table and really opens.
    for (const char* panel : {"item.Lost", Route<ItemCDKeyView>::path})
        tip->tips.push_back(make<TipButtonVO>({{"name", "商城"}, {"panel", panel}}));
    Guidance::showTip(tip, true, sheet);
    // With buttons to show, the background moves up from 380 to 330.
    EXPECT_EQ(QPointF(hint._mcList.x(), hint._mcBg.y()), QPointF(470, 330));
    ui.tap("GuideTipView._mcList.0._btnUse");
    EXPECT_TRUE(ui.shows("面板出错"));
    ui.tap("GuideTipView._mcList.1._btnUse");
    EXPECT_TRUE(isOpen<ItemCDKeyView>());
    EXPECT_FALSE(ui.find("Sheet"));
}

struct Story : GameTest {
    void play(Records<DramaDialogVO> dialog) {
        // The callback counts completions, so a test can tell a finished story from one that was
        // merely closed.
        App::dialog->showPanel<TaskDialogView>({std::move(dialog), {life, [this] { ++ended; }}});
    }
    void turn() {
        // Waiting after the tap lets the next page finish typing; a tap during typing would be
        // ignored.
        ui.tapAt({640, 200});
        ui.rest();
    }
    int ended = 0;
};

TEST_F(Story, SpeakersTakeTurnsAPageATap) {
    const Ref<CharVO> hero = App::db->hero[1];
    const QString guide = ComponentUtils::getGuideHero()->name;
    // A \r splits one record into pages, so three records give four pages. The name placeholder is
    // replaced once per page: the second page shows the application's name followed by a literal
    // "$app.name". The npc's lines appear under the guide hero's name.
    play({says(App::db->npc[0], "一\r$app.name$app.name"), says({}, "三"), says(hero, "四")});
    ui.rest();
    for (const QString& page : {guide + " 一", guide + " " + App::sdk->applicationName() + "$app.name",
                                player().name + " 三", hero->name + " 四"}) {
        EXPECT_EQ(ui.text("TaskDialogView"), page);
        EXPECT_EQ(ended, 0);
        turn();
    }
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(isOpen<TaskDialogView>());
}

TEST_F(Story, IgnoresTapsWhileTypingAndNeverCompletesOnceRemoved) {
    const QString line(60, u'言');
    play({says({}, line), says({}, "完")});
    auto& box = App::dialog->getPanel<TaskDialogView>();
    EXPECT_EQ(box._tfDesc.text(), "言");
    ui.advance(500);
    // After 500 ms the 60 characters are still being typed, so this tap is lost and the wait in
    // turn() completes the same line.
    turn();
    EXPECT_EQ(box._tfDesc.text(), line);
    EXPECT_FALSE(box._mcReturn.visible());
    App::dialog->closeAllPopup();
    // Two taps would have finished the two lines; with the dialog closed they must not reach the
    // callback.
    turn();
    turn();
    EXPECT_EQ(ended, 0);

    // A story without lines completes by itself, without a tap.
    play({});
    ui.rest();
    EXPECT_EQ(ended, 1);
}

TEST_F(Story, ADeveloperSkipsToTheLastLineEvenWhileTheTickerTakesTaps) {
    Config::dev = 1;
    edit([](sandbox::Turn& turn) { turn.announce("充值", "a:itemchargetemplate_0"); });
    play({says({}, "一"), says({}, "二"), says({}, "三\r末")});
    ui.rest();
    ASSERT_TRUE(ui.canTap("BroadCastItem"));
    const Node& skip = *ui.find("TaskDialogView._btnReturn");
    // Tapping by position sends the tap through whatever lies on top there, which the check above
    // has shown may be the ticker.
    ui.tapAt(skip.boundsIn(*services.stage).center());
    ui.rest();
    // The last record has two pages, and the skip goes to the second of them, not to the record's
    // start.
    EXPECT_EQ(ui.text("TaskDialogView._tfDesc"), "末");
    turn();
    EXPECT_EQ(ended, 1);
}

} // namespace
