#pragma once

#include "display/Runtime.h"
#include "display/Stage.h"

#include <QBackingStore>
#include <QTimer>
#include <QWindow>

/// The stage's shape, as large as the stage within the screen's free area `room`, or larger on a screen with room to
/// spare.
QSize firstWindowSize(QSize stage, QSize room);

/// Shows a stage on the desktop: feeds it input and runs frames, but only while there is something to do.
class Window final : public QWindow {
public:
    Window(Runtime& runtime, Stage& stage);

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;

private:
    bool forward(QEvent& event);
    void schedule();
    void frame();
    void paint(const QRegion& region, Onto onto);

    Runtime& runtime;
    Stage& stage;
    QBackingStore backingStore{this};
    QTimer nextFrame;
    double lastFrame = 0, plannedFrame = 0;
    QRectF lastCaret;
    bool active = true;
    Lifetime life;
};
