/*
 * Plays the game by chance, one step() at a time: a gesture, key or interruption, then a pause and
 * checks that the game is not stuck. For a tap, awaitControl() has choose() survey the stage, rank
 * the controls by appeal and aim at the best that can be hit. touch() records the tap, and
 * learnFromLastTap() later stores what came of it, which changes the appeal at the next choice.
 * The draws come from one shared Random, so adding, dropping or reordering a draw changes the
 * whole run that a seed gives.
 */
#include "support/RandomPlayer.h"

#include "base/Guard.h"
#include "game/common/dialog/AlertView.h"
#include "routes/battle.h"
#include "routes/stock.h"
#include "ui/Button.h"

namespace {

/// Some controls count as used that much more: leaving a screen or the game is easier than getting there, unless
/// the link is gone for good.
int reluctanceFor(const Node& control, bool stranded) {
    static const QHash<QString, int> byName{{"close", 3}, {"cancel", 2}, {"_btnLogout", 30}, {"_btnServer", 30}};
    if (stranded && (control.name == u"_btnLogout" || control.name == u"_btnServer"))
        return 1;
    // The result divides a control's appeal, so a higher number means a rarer choice: 1 for a
    // button, 2 for another control with a click handler, 4 for the rest.
    return byName.value(control.name, dynamic_cast<const Button*>(&control) ? 1 : control.onClick ? 2 : 4);
}

// A popup goes before the panel beneath it. The name is empty when neither is open.
QString topScreen() {
    const Dialog* top = App::dialog->topPopup() ? App::dialog->topPopup() : App::dialog->topPanel();
    return top ? top->name : QString();
}

[[noreturn]] void fail(const QString& why) {
    throw std::runtime_error(why.toStdString());
}

} // namespace

RandomPlayer::RandomPlayer(Client& game, Random& random)
    : game(game), ui(game.ui), stage(*game.services.stage), random(random) {
    // The sandbox's tick costs more than all the rest, so step() runs it only now and then.
    ui.inFlight = [] { return !sandbox::Sandbox::settled(); };
}

// The alert is read first because `stranded` decides both the chance of a back key and how
// reluctantly the logout and server buttons are used.
void RandomPlayer::step() {
    readAlert();
    if (oneIn(20))
        game.server.tick();
    if (stranded && oneIn(6)) {
        note("(back key)");
        ui.key(Qt::Key_Escape);
    } else if (oneIn(70))
        interrupt();
    else if (stage.focus() && !oneIn(3) && !ui.find("LoginView"))
        write();
    else
        touch();
    pause();
    if (oneIn(12))
        ui.picture();
    checkBusyCover();
    checkProgress();
}

void RandomPlayer::readAlert() {
    const auto* alert = dynamic_cast<const AlertView*>(App::dialog->topPopup());
    // Started with a token, the client cannot log in again by itself: the exit dialog changes the server.
    if (alert && alert->_tfInfo.text().contains(u"重新登录"))
        stranded = true;
    else if (topScreen() == u"ServerView" || topScreen() == u"LoadingView")
        stranded = false;
}

void RandomPlayer::note(const QString& deed) {
    // The comparison serves as the index: with ten entries it is 1 and drops the oldest, with
    // fewer it is 0 and keeps them all.
    recent = recent.mid(recent.size() >= 10) << deed;
}

void RandomPlayer::interrupt() {
    constexpr int minute = 60'000;
    switch (random.below(5)) {
    case 0:
        note("(back key)");
        return ui.key(Qt::Key_Escape);
    case 1:
        note("(pause and resume)");
        guarded([&] { stage.onDeactivate(); });
        return guarded([&] { stage.onActivate(); });
    case 2:
        note("(resize)");
        return stage.setSize(random.between(640, 1400), random.between(480, 900));
    default:
        note("(a break)");
        // Moves the clock in one leap with no frames in between, unlike ui.advance(), so the next
        // frame meets all the lost time at once.
        return game.clock.advance(random.below(oneIn(2) ? 10 * minute : 600 * minute));
    }
}

void RandomPlayer::write() {
    const QString text = random.pick(std::array{"7", "60", "-1", "99999999999", "关羽", "<b>{ext}&", " ", "😀"});
    note("(types " + text + ")");
    // Needs a focus, which step() has checked just before.
    guarded([&] { stage.focus()->compose(text, {}, 0); });
    ui.key(random.pick(std::array{Qt::Key_Return, Qt::Key_Left, Qt::Key_Backspace}));
}

void RandomPlayer::touch() {
    const Control control = awaitControl();
    if (oneIn(14)) {
        note("(drags) " + control.path);
        return drag(control.point);
    }
    // Recorded before the press, so that calls sent by the tap itself count as its effect. A drag
    // returns earlier and records nothing.
    lastTap = {control.path, control.kind, topScreen(), game.server.calls.size()};
    note(control.path);
    if (oneIn(8)) {
        // The second tap comes before the answer to the first, or a frame or two later.
        note("(twice)");
        guarded([&] { stage.press(control.point); });
        guarded([&] { stage.release(control.point); });
        if (oneIn(2))
            ui.advance(random.below(120));
    } else if (oneIn(20)) {
        // The screen can change under a resting finger.
        note("(holds)");
        guarded([&] { stage.press(control.point); });
        ui.advance(random.below(1500));
        return guarded([&] { stage.release(control.point); });
    }
    ui.tapAt(control.point);
}

void RandomPlayer::drag(QPointF from) {
    if (oneIn(4))
        return guarded([&] { stage.wheel(from, random.between(-8, 8)); });
    const QPointF by(random.between(-400, 400), random.between(-400, 400));
    guarded([&] { stage.press(from); });
    for (const double share : {0.2, 0.6, 1.0}) {
        ui.advance(30);
        guarded([&] { stage.move(from + by * share); });
    }
    guarded([&] { stage.release(from + by); });
}

void RandomPlayer::pause() {
    // Mostly a slow machine's frames, which also get through a fight with less work.
    game.services.runtime.frameInterval = oneIn(5) ? 1000.0 / 30 : 160;
    const bool watching = game.isOpen<BattleFightView>() && !oneIn(4);
    ui.advance(watching ? 4000 : random.pick(std::array{0, 40, 160, 480, 480, 480, 800, 800}));
}

void RandomPlayer::survey(Node& node, const QString& path, const QString& kind, std::vector<Control>& controls) {
    for (int i = 0; i < node.childCount(); ++i) {
        const std::shared_ptr<Node>& child = node.children()[i];
        if (!child->visible() || child->disabled() || child->name == u"mask")
            continue;
        const bool isScreen = dynamic_cast<Panel*>(child.get()) && !child->name.isEmpty();
        if (isScreen)
            seen.insert(child->name);
        // Solid means that a hit at the child's middle lands on the child itself, not on something
        // inside it or on nothing.
        const bool solid = child->hitTest(child->boundsIn(node).center()) == child.get();
        if (!solid && child->children().empty())
            continue;
        // A screen starts a path afresh, in the form that Driver::find() takes. An unnamed child
        // at index 2 of HeroListView._mcItem gets the path "HeroListView._mcItem.2" but the kind
        // "HeroListView._mcItem.", which it shares with its unnamed siblings.
        const QString ownPath =
            isScreen ? child->name : path + u'.' + (child->name.isEmpty() ? toText(i) : child->name);
        const QString ownKind = isScreen ? child->name : kind + u'.' + child->name;
        if (solid || child->onClick)
            controls.push_back({child, ownPath, ownKind});
        survey(*child, ownPath, ownKind, controls);
    }
}

bool RandomPlayer::aimAt(Control& control) {
    const QRectF area = control.node->boundsIn(stage) & stage.rect();
    for (int tries = 0; tries < 3 && !area.isEmpty(); ++tries) {
        // Two random points come first, so that controls are also hit off their middle; the third
        // try is the middle. The point is of use only when this returns true.
        control.point = tries == 2
                            ? area.center()
                            : area.topLeft() + QPointF{area.width() * random.next(), area.height() * random.next()};
        if (stage.hitTest(control.point) == control.node.get())
            return true;
    }
    return false;
}

double RandomPlayer::appealOf(const Control& control) const {
    const ControlMemory own = byPath.value(control.path), kind = byKind.value(control.kind);
    const ScreenMemory next = screens.value((own.uses > 0 ? own : kind).leadsTo);
    // A fresh button has a wear of 1 and an appeal of 1. After three uses, the only ones of its
    // kind, the wear is 1 + 3 + 1 = 5; if it sends calls but leaves the screen as it is, its
    // appeal is 3 / 5 = 0.6. Had it led to a screen of appeal 1, it would get 0.8.
    const double wear =
        (1 + own.uses + kind.uses / 3.0) * (1 + next.arrivals / 20.0) * reluctanceFor(*control.node, stranded);
    // Each screen further away counts for a little less.
    return std::max((kind.sends ? 3 : 1) / wear, own.uses > 0 ? 0.8 * next.appeal : 0);
}

std::optional<RandomPlayer::Control> RandomPlayer::choose() {
    std::vector<Control> controls;
    survey(stage, {}, {}, controls);
    // Holds pointers into `controls`, which must not grow from here on. The order is by falling
    // appeal, and controls that are covered or off the stage are passed over.
    std::multimap<double, Control*, std::greater<>> byAppeal;
    const bool onAWhim = oneIn(15);
    for (Control& control : controls)
        byAppeal.emplace(onAWhim ? random.next() / reluctanceFor(*control.node, stranded)
                                 : appealOf(control) * (1 + random.next() / 2),
                         &control);
    for (const auto& [appeal, control] : byAppeal) {
        if (!aimAt(*control))
            continue;
        // Stored without the random factor, and not after a whim, whose pick says nothing about
        // the best control of the screen.
        if (!onAWhim && !topScreen().isEmpty())
            screens[topScreen()].appeal = appealOf(*control);
        return *control;
    }
    return std::nullopt;
}

void RandomPlayer::learnFromLastTap() {
    // Taking the tap out makes it count once, however often awaitControl() comes by here.
    const std::optional<Tap> tap = std::exchange(lastTap, {});
    if (!tap)
        return;
    const QString arrivedAt = topScreen() == tap->screen ? QString() : topScreen();
    if (!arrivedAt.isEmpty())
        ++screens[arrivedAt].arrivals;
    // Uses add up, while the other two fields are replaced by the latest outcome. The pointers
    // lead into two separate hashes, so the second lookup cannot move the first entry.
    for (ControlMemory* memory : {&byPath[tap->path], &byKind[tap->kind]})
        *memory = {memory->uses + 1, game.server.calls.size() > tap->callsBefore, arrivedAt};
}

RandomPlayer::Control RandomPlayer::awaitControl() {
    constexpr int longestWait = 180'000, glance = 320;
    for (int waited = 0; waited < longestWait; waited += glance) {
        // While a DisableView is open the outcome is not yet known, so the tap is kept for a later
        // round.
        if (!game.isOpen<DisableView>())
            learnFromLastTap();
        if (const auto control = choose())
            return *control;
        // Rounds count 320 ms each, so held answers are first released in the eighth, at 2240.
        if (waited > 2000)
            game.server.release();
        // After a refused login, the back key is the way out.
        if (waited > 20'000 && topScreen() == u"LoadingView")
            ui.key(Qt::Key_Escape);
        // A story goes on at a tap anywhere.
        ui.tapAt(stage.rect().center());
        ui.advance(glance);
    }
    fail("nothing to tap");
}

void RandomPlayer::checkBusyCover() {
    const auto coveredInVain = [this] { return game.isOpen<DisableView>() && !game.server.isHolding(); };
    // The check may run up to six waits of 400 ms, so it is made in one step out of four.
    if (!oneIn(4))
        return;
    // A tutorial step or a success may send the next call at once, so the cover gets a few chances to lift.
    for (int tries = 0; tries < 6 && coveredInVain(); ++tries)
        ui.advance(400);
    if (coveredInVain())
        fail("a busy cover without a pending call");
}

void RandomPlayer::checkProgress() {
    const decltype(panelAndCalls) now{App::dialog->topPanel(), game.server.calls.size()};
    // A new top panel or one more call resets the count; a popup alone does not. The panel's
    // address is only compared, never followed, so it may outlive the panel.
    stepsWithoutProgress = std::exchange(panelAndCalls, now) == now ? stepsWithoutProgress + 1 : 0;
    if (stepsWithoutProgress > 500)
        fail("no control leads anywhere");
}
