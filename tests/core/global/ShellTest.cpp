/*
 * Drives the whole shell without a device: panels, popups, focus, toasts, event bus, sound, log,
 * backdrop, bitmap text and pointer tools. The fixture builds the real services on a manual clock
 * and recorded audio, and Driver moves time and input, so each delay is exact. Small probe screens
 * stand for real ones and are registered beside them. Much of it concerns who may be tapped or
 * typed into while several dialogs overlap or are still moving.
 */
#include "core/global/MyDragManager.h"
#include "core/global/MyLogManager.h"
#include "core/global/Services.h"
#include "core/global/SplashScreen.h"
#include "core/utils/UIPoolUtil.h"
#include "game/Game.h"
#include "game/common/effect/TxtEffect.h"
#include "game/ui/Kit.h"
#include "support/Driver.h"
#include "support/Printing.h"
#include "support/RecordedAudio.h"
#include "utils/test/Screens.h"

#include <gtest/gtest.h>

struct ProbeArgs {
    int tab = 0;
    // Used when a screen is opened from data: the params {tab: 3} of a DialogVO become the typed
    // arguments here.
    static ProbeArgs from(const Value& params) { return {params["tab"].toInt()}; }
};
ROUTE(FirstProbe, "probe.FirstProbe", ProbeArgs);
ROUTE(SecondProbe, "probe.SecondProbe", ProbeArgs);
ROUTE(PopupProbe, "probe.PopupProbe", ProbeArgs);
// Has a route but is never entered into the table, to show what happens to a screen that cannot be
// opened.
ROUTE(UnwrittenProbe, "probe.UnwrittenProbe", NoArgs);

// One body for panels and popups, which differ only in the base. The control names make paths such
// as "FirstProbe.cancel".
template <class Base>
struct Probe : Base {
    // No handler is connected here; closing by this button is left to the base class.
    CONTROL(Button, _btnClose, at(0, 0, 80, 80).named("cancel"));
    CONTROL(TextInput, _tfText, at(100, 0, 200, 40));
    int tab = 0, heard = 0;

    void init(const ProbeArgs& args) {
        tab = args.tab;
        // Counts the pings heard while open, which shows whether closing a panel also ends its
        // listeners.
        this->listen("ping", [this] { ++heard; });
        this->open();
    }
};
class FirstProbe : public Probe<UIPanel> {};
class SecondProbe : public Probe<UIPanel> {};
class PopupProbe : public Probe<UIPanelPop> {};

namespace {

struct Shell : testing::Test {
    // By now the members are built, so the services exist before App::init uses the stage.
    Shell() {
        App::init(*services.stage);
        App::log->debugOutput = [this](const QString& line) { logged << line; };
        registerScreens(dialog.table);
        dialog.table.add<FirstProbe, SecondProbe, PopupProbe>();
    }

    QStringList logged;
    // Clock and audio are declared before the services that take them by reference, and dialog
    // after them, since App::dialog has to be set when it is bound.
    ManualClock clock;
    RecordedAudio audio;
    // The root does not exist, so pictures and files are missing in all these tests.
    Services services{clock, "/nonexistent", Random(1), audio};
    Driver ui{clock, services.runtime, *services.stage};
    PanelManager& dialog = *App::dialog;
    Lifetime life;
};

TEST_F(Shell, APanelReplacesTheOthersAndOneShownAgainWhileLeavingStays) {
    dialog.showPanel<FirstProbe>();
    ui.rest();
    dialog.showPanel<SecondProbe>();
    // 100 ms is too short for the first panel to finish leaving, so it still counts as open.
    ui.advance(100);
    EXPECT_TRUE(dialog.isOpen<FirstProbe>());
    // Shown again in the middle of its exit, it must stay and send the second panel away.
    dialog.showPanel<FirstProbe>({.tab = 2});
    ui.rest();
    EXPECT_TRUE(ui.canTap("FirstProbe.cancel"));
    EXPECT_FALSE(dialog.isOpen<SecondProbe>());

    // Heard once by the open panel; the ping after closeAll reaches nobody, and the second panel
    // was closed before either.
    App::events->dispatch("ping");
    dialog.closeAll();
    App::events->dispatch("ping");
    EXPECT_EQ(dialog.getPanel<FirstProbe>().heard, 1);
    EXPECT_EQ(dialog.getPanel<SecondProbe>().heard, 0);
}

TEST_F(Shell, DataOpensScreensByPathAndClosesPopups) {
    const auto record = Ref<DialogVO>::make();
    record->panel = "probe.SecondProbe";
    record->params = Value::object({{"tab", 3}});
    dialog.showPanel<PopupProbe>();
    dialog.gotoDialog(record);
    // The path in the record chose the screen and its params the tab, and the popup above it was
    // closed on the way.
    EXPECT_EQ(dialog.getPanel<SecondProbe>().tab, 3);
    EXPECT_FALSE(dialog.isOpen<PopupProbe>());
    dialog.showPanel<UnwrittenProbe>();
    EXPECT_TRUE(ui.shows("没有可以前往的地方：probe.UnwrittenProbe"));
}

TEST_F(Shell, TheMaskFollowsTheNewestPopupAndTheBusyCoverIsAFlag) {
    dialog.showPanel<FirstProbe>();
    dialog.showPanel<PopupProbe>();
    // A popup that is still opening does not take taps.
    EXPECT_FALSE(ui.canTap("PopupProbe.cancel"));
    ui.rest();
    dialog.disableAll(true);
    // Set twice but cleared once below: were it a counter, the cover would stay and the cancel
    // button could not be tapped.
    dialog.disableAll(true);
    EXPECT_FALSE(ui.canTap("PopupProbe.cancel"));
    dialog.disableAll(false);
    ui.tap("PopupProbe.cancel");
    // Long enough for the mask to be fading, but not to be gone.
    ui.advance(350);
    dialog.showPanel<PopupProbe>();
    ui.rest();
    EXPECT_EQ(ui.get("mask").alpha(), 1) << "a popup during the fade-out brings the mask back";
    EXPECT_FALSE(ui.canTap("FirstProbe.cancel"));
    dialog.closeAllPopup();
    ui.tap("FirstProbe.cancel");
}

TEST_F(Shell, PopupsHoldTheKeyboardOfTheFieldsBeneathUntilTheLastOfThemLeaves) {
    dialog.showPanel<FirstProbe>();
    ui.rest();
    ui.type("FirstProbe._tfText", "关");
    dialog.alert("确定？", {life, [] {}});
    // The alert takes the keyboard from the field beneath as soon as it is shown.
    EXPECT_FALSE(services.stage->focus());
    // It replaces the alert at once, and takes over the keyboard that the alert held.
    dialog.showPanel<PopupProbe>();
    ui.rest();
    ui.type("PopupProbe._tfText", "羽");
    dialog.disableAll(true);
    // The busy cover takes the keyboard too, and gives it back to the popup's field once it is
    // lifted.
    EXPECT_FALSE(services.stage->focus());
    dialog.disableAll(false);
    ui.rest();
    EXPECT_EQ(services.stage->focus(), &dialog.getPanel<PopupProbe>()._tfText);
    ui.tap("PopupProbe.cancel");
    ui.rest();
    // The claim on the first field went from the alert to the popup, and is honoured when the
    // popup leaves.
    EXPECT_EQ(services.stage->focus(), &dialog.getPanel<FirstProbe>()._tfText);
    EXPECT_EQ(dialog.getPanel<FirstProbe>()._tfText.text(), "关");
}

TEST_F(Shell, AnAlertThatEndsTheGameStaysAboveWhatOpensAfterItUntilConfirmed) {
    // Each entry is one way for something to arrive, or to close the rest, while the alert is up.
    const std::vector<std::pair<const char*, std::function<void()>>> comings = {
        {"a popup that closes the others", [&] { dialog.showPanel<PopupProbe>(); }},
        {"a popup beside the others", [&] { dialog.showNew<PopupProbe>({}, false); }},
        {"a plain alert that closes the others",
         [&] {
             dialog.alert("领取成功", {life, [] {}}, true);
         }},
        {"a confirmation",
         [&] {
             dialog.confirm("确定？", {life, [] {}});
         }},
        {"a panel", [&] { dialog.showPanel<SecondProbe>(); }},
        {"the busy cover", [&] { dialog.disableAll(true); }},
        {"closing every popup", [&] { dialog.closeAllPopup(); }},
        {"closing everything", [&] { dialog.closeAll(); }},
    };
    for (const auto& [coming, open] : comings) {
        SCOPED_TRACE(coming);
        dialog.showPanel<FirstProbe>();
        int confirmed = 0;
        dialog.alertAbove("断开", {life, [&] { ++confirmed; }}, true);
        // The pointer is kept so that the check finds this very alert on top, not another one of
        // the same class.
        const Dialog* alert = dialog.topPopup();
        ui.rest();
        open();
        ui.rest();
        EXPECT_EQ(dialog.topPopup(), alert);
        // Whatever has come in or stayed beneath, none of the probes may be reachable before the
        // alert is confirmed.
        EXPECT_FALSE(ui.canTap("PopupProbe.cancel"));
        EXPECT_FALSE(ui.canTap("FirstProbe.cancel"));
        EXPECT_FALSE(ui.canTap("SecondProbe.cancel"));
        // This works in the busy cover's round as well, so the alert lies above the cover too.
        ui.tap("AlertView.ok");
        ui.rest();
        EXPECT_EQ(confirmed, 1);
        EXPECT_NE(dialog.topPopup(), alert);
        // Clears what the round has left, the cover included, so that the next one starts from
        // nothing.
        dialog.disableAll(false);
        dialog.closeAll();
    }

    // Another of its kind replaces it, and a plain close still takes it.
    dialog.alertAbove("断开", {life, [] {}}, true);
    dialog.alertAbove("超时", {life, [] {}}, true);
    ui.rest();
    EXPECT_FALSE(ui.shows("断开"));
    dialog.close(*dialog.topPopup());
    EXPECT_FALSE(dialog.topPopup());
    // A logout ends what it tells of.
    dialog.alertAbove("断开", {life, [] {}}, true);
    // With this flag closeAll takes the alert as well, where the plain call in the rounds above
    // leaves it standing.
    dialog.closeAll(true);
    EXPECT_FALSE(dialog.topPopup());
}

TEST_F(Shell, AFieldThatLetsGoBeneathTwoPopupsGivesUpOnlyItsOwnClaim) {
    dialog.showPanel<FirstProbe>();
    ui.rest();
    // Two claims build up from here: the popup holds the keyboard for this field, and the alert
    // holds it for the popup's own.
    ui.type("FirstProbe._tfText", "关");
    dialog.showPanel<PopupProbe>();
    ui.rest();
    ui.type("PopupProbe._tfText", "羽");
    dialog.alert("确定？", {life, [] {}});
    ui.rest();
    // As the chat does when a prompt fills its input.
    dialog.getPanel<FirstProbe>()._tfText.releaseFocus();
    ui.tap("AlertView.ok");
    ui.rest();
    // Letting go of the lower field has not disturbed the upper claim, so the alert returns the
    // keyboard to the popup.
    EXPECT_EQ(services.stage->focus(), &dialog.getPanel<PopupProbe>()._tfText);
    ui.tap("PopupProbe.cancel");
    ui.rest();
    // The first field gave up its claim, so nothing is focused when the popup leaves.
    EXPECT_FALSE(services.stage->focus());
}

TEST_F(Shell, AConfirmationRunsItsCallbackAtOnceAndOnlyOnce) {
    int paid = 0;
    dialog.confirm("购买？", {life, [&] { ++paid; }});
    // The place is noted while the dialog is open, because the second tap has to land there after
    // it has begun to close.
    const QPointF ok = ui.get("ConfirmView.ok").boundsIn(*services.stage).center();
    ui.tapAt(ok);
    EXPECT_EQ(paid, 1);
    ui.tapAt(ok);
    // Clicks the button directly, past any check of what lies under the pointer; the callback
    // still must not run again.
    ui.get("ConfirmView.ok").click();
    ui.rest();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(ui.find("ConfirmView"));
}

TEST_F(Shell, AToastStaysLongerForLongerTextsAndANewOneRestartsIt) {
    // Without a callback the alert is shown as a toast.
    dialog.alert("短");
    ui.advance(1000);
    dialog.tip(QString(25, u'长'));
    // Counted from the second text: it still stands after 1950 ms and is gone by 2400. The first
    // toast began 1000 ms earlier and its own time no longer matters.
    ui.advance(1950);
    EXPECT_EQ(ui.get("TipConfirmView").y(), 0);
    ui.advance(450);
    EXPECT_FALSE(ui.find("TipConfirmView"));
}

TEST_F(Shell, TheBusQueuesOnlyNamesThatEverHadAListener) {
    QStringList heard;
    App::events->add("known", life, [] {});
    // The listener is gone, but the name has been known once, and that is enough for the event to
    // be kept.
    life.end();
    App::events->cacheEvent("known", 1);
    App::events->cacheEvent("new", 2);
    for (const char* name : {"known", "new"})
        App::events->add(name, life, [&](const Value& data) { heard << data.text(); });
    App::events->dispatchAll();
    EXPECT_EQ(heard.join(' '), "1");
}

TEST_F(Shell, MutedMusicIsOnlyRememberedEvenOnResume) {
    App::sound->setMuteMusic(true);
    App::sound->playMusic("battle");
    // Asking for music while muted starts nothing but is remembered, and lifting the mute below
    // starts it without another call.
    App::sound->playMain();
    App::sound->setMuteEffect(true);
    // An effect requested while muted is dropped.
    App::sound->playSound("btn");
    ui.settle();
    EXPECT_FALSE(audio.music);
    EXPECT_TRUE(audio.effects.isEmpty());
    App::sound->setMuteMusic(false);
    ui.settle();
    EXPECT_TRUE(audio.music);
}

TEST_F(Shell, TheLogEscapesFiltersAndIsSilentInProduction) {
    // At 0 the line does not even reach the debug output, so "unheard" is missing from the text
    // expected below.
    Config::dev = 0;
    App::log->info("unheard");
    Config::dev = 1;
    App::log->warn("<b>甲", 2);
    App::log->info("乙");
    // The debug output gets the raw text; the viewer below has to show the tag literally and not
    // take it as markup.
    EXPECT_EQ(logged.join('|'), "[warn] <b>甲 2|[info] 乙");
    ui.key(Qt::Key_L, Qt::ControlModifier);
    // The comma separates alternatives, so a line with either word passes; only the warning has
    // one.
    ui.type("MyLogManager._tfFilter", "甲,丙");
    ui.key(Qt::Key_Return);
    ui.advance(50);
    EXPECT_EQ(ui.text("MyLogManager._tfText"), "[warn] <b>甲 2");
    for (int line = 3; line <= 502; ++line)
        App::log->echo(line);
    EXPECT_EQ(App::log->lines().size(), 1);
}

TEST_F(Shell, OnlyTheLatestBackdropCompletesEvenIfItsPictureIsMissing) {
    QStringList done;
    App::splash->show("game/first.jpg", {life, [&] { done << "first"; }});
    // Takes over before the first is done, whose callback must then never run. The second
    // completes although its file cannot be found.
    App::splash->show("game/second.jpg", {life, [&] { done << "second"; }});
    ui.rest();
    EXPECT_EQ(done.join(' '), "second");
}

TEST_F(Shell, BitmapTextAdvancesHalfACellAfterAPoint) {
    // 220 pixels for 11 glyphs make cells of 20.
    App::asset->addBitmap("strip", QImage(220, 20, QImage::Format_RGB32));
    auto& text = dialog.add<BitmapText>({}, {.glyphs = {"strip", "0123456789."}, .spaceX = -2, .text = "12.5"});
    // With a spacing of -2 each glyph advances 18, giving 0, 18 and 36; the point advances half of
    // that, 9, to 45. The last number is the end of the text, 45 plus a full cell of 20.
    EXPECT_EQ(text.positions(), (std::vector{0, 18, 36, 45, 65}));
    text.setWidth(100);
    text.setAlign(Align::Center);
    // The text is 65 wide, so centring it in 100 leaves 17.5 on the left, cut to 17.
    EXPECT_EQ(text.positions().front(), 17);
}

TEST_F(Shell, TooltipsDragsEffectsAndPools) {
    Node& source = dialog.add<Box>(at(0, 0, 50, 50).named("source"));
    source.toolTip = "提示";
    // Rests the pointer on the box, and the tooltip has to appear within 300 ms.
    services.stage->move({10, 10});
    ui.untilShown("提示", 300);

    Value dropped;
    App::drag->onDragDrop(dialog.add<Box>(at(200, 0, 50, 50)), {life, [&](const DragEvent& e) { dropped = e.data; }});
    // The drag starts on the press and carries the 7 that the drop target receives.
    source.on(Pointer::Press, life, [&] { App::drag->doDrag(source, nullptr, 7); });
    ui.drag("source", {200, 0});
    EXPECT_EQ(dropped, 7);

    const auto& first = App::effect->showEffect<TxtEffect>("+1");
    // A second text of the same effect reuses the one on show; passing true asks for a separate
    // one.
    EXPECT_EQ(&App::effect->showEffect<TxtEffect>("+2"), &first);
    EXPECT_NE(&App::effect->showEffect<TxtEffect>("+3", true), &first);
    ui.advance(1800);
    EXPECT_EQ(App::effect->childCount(), 0);

    UIPoolUtil::putObject(source);
    // The pool hands back the very object that was put in, not a new one.
    EXPECT_EQ(UIPoolUtil::getObject<Box>().get(), &source);
}

} // namespace
