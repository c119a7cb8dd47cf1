/*
 * Holds the scroll offset of one axis and turns pointer events into changes of it. Events on the
 * bar itself move the thumb through pointer(), while the scrolled control hands its own to
 * follow(), which drags, glides and wheels. Both end in setValue(), which clamps, places the thumb
 * and calls onChange. setRange() must have given the lengths first: until then max() is 0 and
 * nothing moves.
 */
#include "ui/ScrollBar.h"

#include "base/Number.h"
#include "display/Runtime.h"
#include "display/Stage.h"

#include <cmath>

namespace {
constexpr double dragThreshold = 10, wheelStep = 90, shortestThumb = 32;
}

ScrollBar::ScrollBar(const Props& props)
    : scrollsByDrag(Runtime::current().scrollByDrag), scrollsByWheel(Runtime::current().scrollByWheel),
      track(add<Image>({}, {.skin = props.skin, .grid = 6})),
      thumb(add<Image>({}, {.skin = props.skin.isEmpty() ? QString() : props.skin + "$bar", .grid = 6})),
      horizontal(props.horizontal) {
    setVisible(false);
}

void ScrollBar::setValue(double value) {
    const double clamped = std::clamp(orZero(value), 0.0, max());
    // An unchanged offset ends here, so onChange runs only for real moves.
    if (std::exchange(offset, clamped) == clamped)
        return;
    placeThumb();
    if (onChange)
        onChange();
}

void ScrollBar::jumpTo(double value) {
    Runtime::current().tweens.kill(*this);
    setValue(value);
}

void ScrollBar::setRange(double contentLength, double viewLength) {
    content = contentLength;
    view = viewLength;
    setVisible(max() > 0 && !track.skin().isEmpty());
    // Placed here as well because setValue() returns early when the offset still fits, though the
    // thumb's length may have changed. The call after it pulls the offset back if the content has
    // shrunk.
    placeThumb();
    setValue(offset);
}

void ScrollBar::dock(QSizeF area) {
    setPos(horizontal ? 0 : area.width() - thickness, horizontal ? area.height() - thickness : 0);
    setSize(horizontal ? area.width() : thickness, horizontal ? thickness : area.height());
    track.setSize(width(), height());
    placeThumb();
}

double ScrollBar::thumbLength() const {
    // A bar and view of 200 over content of 800 give a thumb of 50; content of 4000 would give 10,
    // which is raised to 32.
    return std::max(shortestThumb, along(rect().bottomRight()) * view / std::max(1.0, content));
}

void ScrollBar::placeThumb() {
    const double start = max() > 0 ? (along(rect().bottomRight()) - thumbLength()) * offset / max() : 0;
    thumb.setPos(horizontal ? start : 0, horizontal ? 0 : start);
    thumb.setSize(horizontal ? thumbLength() : thickness, horizontal ? thickness : thumbLength());
}

void ScrollBar::pointer(PointerEvent& event) {
    if (event.type == Pointer::Wheel)
        return;
    event.stopped = true;
    if (event.type == Pointer::Press || event.type == Pointer::Release)
        gesture = event.type == Pointer::Press ? Gesture::Thumb : Gesture::None;
    const double travel = along(rect().bottomRight()) - thumbLength();
    // Centres the thumb on the pointer: with a thumb of 50, travel of 150 and max() of 600, a
    // pointer at 100 gives (100 - 25) / 150 * 600 = 300.
    if (gesture == Gesture::Thumb && travel > 0)
        jumpTo((along(fromStage(event.position)) - thumbLength() / 2) / travel * max());
}

void ScrollBar::follow(PointerEvent& event, const Node& scrolled) {
    const QPointF position = scrolled.fromStage(event.position);
    switch (event.type) {
    case Pointer::Press:
        // The offset stays as it is; the call is there to stop a glide under the finger.
        jumpTo(offset);
        gesture = scrollsByDrag ? Gesture::Pressed : Gesture::None;
        pressedAt = position;
        offsetAtPress = offset;
        break;
    case Pointer::Move:
        if (gesture != Gesture::None && scrolled.stage())
            drag(position, *scrolled.stage());
        break;
    case Pointer::Release:
        if (std::exchange(gesture, Gesture::None) == Gesture::Dragging)
            glide();
        break;
    case Pointer::Wheel:
        if (scrollsByWheel && max() > 0) {
            jumpTo(offset - event.wheel * wheelStep);
            event.stopped = true;
        }
        break;
    default:
        break;
    }
}

void ScrollBar::drag(QPointF position, Stage& stage) {
    const QPointF moved = position - pressedAt;
    const double now = Runtime::current().clock.ticks();
    if (gesture == Gesture::Pressed) {
        if (std::hypot(moved.x(), moved.y()) <= dragThreshold)
            return;
        stage.cancelTap();
        const bool myWay = (std::abs(moved.x()) > std::abs(moved.y())) == horizontal;
        // The stage is asked last, so a bar that cannot move this way never claims the drag.
        gesture = myWay && max() > 0 && stage.claimDrag() ? Gesture::Dragging : Gesture::None;
        movedAt = now;
        speed = 0;
    }
    if (gesture != Gesture::Dragging)
        return;
    const double before = offset;
    // Reckoned from the press, not from the last move, so clamping at an end leaves no drift.
    setValue(offsetAtPress - along(moved));
    if (const double passed = now - std::exchange(movedAt, now); passed > 0)
        speed = std::lerp(speed, (offset - before) / passed, std::min(1.0, passed / 40));
}

void ScrollBar::glide() {
    constexpr double stillAfter = 80, seconds = 0.5;
    Runtime& runtime = Runtime::current();
    // A quadratic ease-out starts at twice its mean speed.
    if (runtime.clock.ticks() - movedAt < stillAfter && speed != 0)
        runtime.tweens.to(life, *this, seconds, {.value = std::clamp(offset + speed * seconds * 500, 0.0, max())});
}
