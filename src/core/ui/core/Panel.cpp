/*
 * Runs the closing sequence of panels and the sliding of single controls. close() blocks input,
 * lets the subclass play its exit and then has the panel manager remove the panel; cancelClose()
 * undoes this at any point.
 */
#include "core/ui/core/Panel.h"

#include "Config.h"
#include "core/global/PanelManager.h"

namespace {

// A direction of "LT" gives minus the stage width and minus the stage height. An axis that `dir`
// does not name keeps its value from `otherwise`.
QPointF beyondEdge(const QString& dir, QPointF otherwise) {
    const auto side = [&](QChar before, QChar after, double length, double middle) {
        return dir.contains(before) ? -length : dir.contains(after) ? length : middle;
    };
    return {side(u'L', u'R', Config::STAGE_WIDTH, otherwise.x()),
            side(u'T', u'B', Config::STAGE_HEIGHT, otherwise.y())};
}

} // namespace

Panel::Panel() : Listening(Config::STAGE_WIDTH, Config::STAGE_HEIGHT) {}

void Panel::close(const QString& type) {
    // Off the stage there is no exit to play, and `onClosed` does not run.
    if (!stage())
        return App::dialog->close(*this);
    if (std::exchange(closing, true))
        return;
    setChildInput(false);
    // Bound to `exit`, so a cancelled exit can no longer close a panel that is being shown again.
    onCloseTween(Callback<>(exit, [this, type] {
        App::dialog->close(*this);
        onClosed(type);
    }));
}

void Panel::cancelClose() {
    exit.end();
    closing = false;
    stopTweens(*this);
    setChildInput(true);
}

void Panel::removedFromStage() {
    cancelClose();
    Listening::removedFromStage();
}

const Panel::Home& Panel::homeOf(const Node& mc) {
    // The first entry stays, so a control caught in mid-slide does not get a new home.
    return homes.try_emplace(&mc, Home{mc.pos(), mc.alpha()}).first->second;
}

void Panel::tweenIn(Node& mc, const QString& dir, double duration, double delay, std::function<void()> done) {
    const Home& home = homeOf(mc);
    const QPointF start = beyondEdge(dir, home.position);
    mc.setPos(start.x(), start.y());
    mc.setAutoAlpha(0);
    tween(
        mc, duration,
        {.x = home.position.x(), .y = home.position.y(), .autoAlpha = home.alpha, .delay = delay, .onComplete = done});
}

void Panel::tweenOut(Node& mc, const QString& dir, double duration, double delay, std::function<void()> done) {
    // Records the home before the control moves; otherwise a later tweenIn() would take the place
    // beyond the edge for it.
    homeOf(mc);
    const QPointF end = beyondEdge(dir, mc.pos());
    tween(mc, duration, {.x = end.x(), .y = end.y(), .autoAlpha = 0, .delay = delay, .onComplete = done});
}
