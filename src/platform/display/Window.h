#pragma once

#include "display/Runtime.h"
#include "display/Stage.h"

#include <QBackingStore>
#include <QTimer>
#include <QWindow>

/// The stage's shape, as large as the stage within the screen's free area `room`, or larger on a screen with room to
/// spare.
QSize firstWindowSize(QSize stage, QSize room);
/// The first window's inside: of that size within the screen's free area less the window's frame, centred there.
QRect firstWindowPlace(QSize stage, QRect free, QMargins frame);

/// Shows a stage on the desktop: feeds it input and runs frames, but only while there is something to do.
class Window final : public QWindow {
public:
    Window(Runtime& runtime, Stage& stage);

    /// Shows it in the middle of its screen's free area, and places it again when it first shows: only then does the
    /// window manager's frame have a size.
    void showPlaced();

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;

private:
    bool forward(QEvent& event);
    void schedule();
    void frame();
    void paint(const QRegion& region, Onto onto);
    void place();

    Runtime& runtime;
    Stage& stage;
    /// The stage's own size, which the window's follows once shown.
    const QSize designSize = stage.size().toSize();
    QBackingStore backingStore{this};
    QTimer nextFrame;
    double lastFrame = 0, plannedFrame = 0;
    QRectF lastCaret;
    bool active = true;
    bool placed = true;
    Lifetime life;
};
