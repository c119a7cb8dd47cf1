/*
 * Drives the adventure hub's card rows through a simulated interface: dragging against tapping,
 * locked and opened cards, dialog links that name a card, the placement for a guided task and the
 * way back on closing. Tests prepare the player or the database first and open the view
 * afterwards, then compare what is on screen. Spies record which game or boss view a card asked
 * for.
 */
#include "game/gamefront/adventure/AdventureView.h"
#include "routes/index.h"
#include "support/GameTest.h"
#include "support/Spy.h"
#include "support/TestStore.h"

namespace {

struct Hub : GameTest {
    /// Presses on the star map's card, follows the path and releases. True if that opened the game.
    bool opensAfter(std::initializer_list<QPointF> path) {
        // Each call reopens the view at the same scroll, so the card under the press point does
        // not depend on what an earlier path dragged.
        open<AdventureView>({.scroll = 400});
        QPointF position(900, 300);
        App::stage->press(position);
        // Offsets count from the press point, not from the previous offset: {11, 0}, {0, 0} goes
        // out eleven pixels and comes back to where it began.
        for (const QPointF offset : path)
            App::stage->move(position = QPointF(900, 300) + offset);
        App::stage->release(position);
        const auto args = Spy<AdventureGameView>::take();
        return args && args->game == AdventureMissionEnum::STARGAZING();
    }
    double offset() const { return ui.get<ScrollPanel>("ActivityView._mcPanel").horizontal.value(); }
};

// Ten pixels sideways still open the card, and so do 400 straight down. Eleven sideways cancel it
// although the release is back at the start, so the furthest stray decides and not the final
// position.
TEST_F(Hub, APressOpensItsCardUnlessItStraysSideways) {
    spyOn<AdventureGameView>();
    EXPECT_TRUE(opensAfter({{10, 0}}));
    EXPECT_TRUE(opensAfter({{0, 400}}));
    EXPECT_FALSE(opensAfter({{11, 0}, {0, 0}}));
}

TEST_F(Hub, ALockedCardIsDeadAndAnOpenedOneLosesItsMark) {
    spyOn<BloodyView>();
    const QString card = "ActivityView._mcAdventures.2";
    const auto enterAt = [&](int level) {
        edit([=](sandbox::Turn& turn) { turn.player().level = level; });
        // Set on both entries, because the last expectation needs the flag to have been there
        // before the card's button removed it.
        Config::activityTip["activity_bloody"] = true;
        open<ActivityView>();
        ui.advance(100);
    };
    // The lock shows the level it waits for: 11 is one short, 12 is the first that opens.
    enterAt(11);
    EXPECT_EQ(ui.text(card + "._mcLock"), "12");
    EXPECT_FALSE(ui.visible(card + "._btnGo") || ui.visible(card + "._mcTip"));
    ui.tap(card);
    EXPECT_FALSE(Spy<BloodyView>::take());

    enterAt(12);
    ui.until([&] { return ui.visible(card + "._mcTip"); });
    ui.get(card + "._btnGo").click();
    EXPECT_TRUE(Spy<BloodyView>::take());
    EXPECT_FALSE(Config::activityTip.contains("activity_bloody") || ui.visible(card + "._mcTip"));
}

TEST_F(Hub, EveryWayInThatNamesACardShowsItWholeWithTheGlowOnItsButton) {
    edit([](sandbox::Turn& turn) { turn.player().level = 40; });
    int named = 0;
    for (const auto& dialog : App::db->dialog) {
        const QString hub = dialog->panel.section(u'.', 1);
        if ((hub != "ActivityView" && hub != "AdventureView") || !dialog->params["id"].isNumber())
            continue;
        SCOPED_TRACE(dialog->id.toStdString());
        ++named;
        // As the bag goes there, with the way back.
        App::dialog->gotoDialog(dialog, {.back = {Screen::of<GameFrontView>(), {}}});
        ui.rest();
        const QString card = hub + "._mcAdventures." + QString::number(dialog->params["id"].toInt());
        // The window, the card, the glow and the button are all measured in the dialog layer's
        // coordinates, otherwise their rectangles could not be compared.
        const QRectF window = ui.get(hub + "._mcPanel").boundsIn(*App::dialog);
        EXPECT_TRUE(window.contains(ui.get(card).boundsIn(*App::dialog)));
        ASSERT_TRUE(ui.visible(hub + "._mcEffect"));
        const QRectF glow = ui.get(hub + "._mcEffect").boundsIn(*App::dialog);
        const QRectF button = ui.get(card + "._btnGo").boundsIn(*App::dialog);
        EXPECT_TRUE(glow.contains(button)) << glow.x() << " " << button.x();
        EXPECT_EQ(glow.center(), button.center());
    }
    // Keeps the loop from passing with nothing checked: if the filter matched no dialog, the
    // expectations above would all be skipped.
    EXPECT_EQ(named, 14);
}

TEST_F(Hub, AGuidedTaskStandsTheRowWhereItsStepFramesTheCard) {
    open<ActivityView>({.scroll = 300, .id = 2});
    EXPECT_EQ(offset(), 300);
    EXPECT_TRUE(ui.visible("ActivityView._mcEffect"));

    // The step frames the sixth card's button at 500 on the screen, whatever the argument asks.
    const auto task = make<TaskVO>({{"id", "task_hub"}});
    // The tip outranks the arguments of the view: the row lands so that the button's x is 500, not
    // at scroll 300, and the glow for id 2 stays away.
    task->tips = {make<TaskTipVO>({{"x", 500}, {"button", "ActivityView._mcAdventures.5._btnGo"}})};
    App::db->add(task);
    player().task = task->id;
    open<ActivityView>({.scroll = 300, .id = 2});
    EXPECT_EQ(ui.get("ActivityView._mcAdventures.5._btnGo").boundsIn(*App::dialog).x(), 500);
    EXPECT_FALSE(ui.visible("ActivityView._mcEffect"));
}

TEST_F(Hub, ClosingFollowsTheWayBackOnlyOnce) {
    int returns = 0;
    open<ActivityView>({.back = {Screen::of<AdventureView>(), {life, [&] { ++returns; }}}});
    ui.tap("ActivityView.close");
    ui.rest();
    EXPECT_TRUE(isOpen<AdventureView>());

    // This visit is opened without a way back, so closing must end on the front view. One
    // remembered from the first visit would raise the counter to 2.
    open<ActivityView>();
    ui.tap("ActivityView.close");
    EXPECT_TRUE(isOpen<GameFrontView>());
    EXPECT_EQ(returns, 1);
}

} // namespace
