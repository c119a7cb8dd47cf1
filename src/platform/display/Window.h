#pragma once

#include "display/Runtime.h"
#include "display/Stage.h"

#include <QRasterWindow>
#include <QTimer>

/// Shows a stage on the desktop: feeds it input and runs frames, but only while there is something to do.
class Window final : public QRasterWindow {
public:
    Window(Runtime& runtime, Stage& stage);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool forward(QEvent& event);
    void schedule();
    void frame();

    Runtime& runtime;
    Stage& stage;
    QTimer nextFrame;
    double lastFrame = 0, plannedFrame = 0;
    QRectF lastCaret;
    bool active = true;
    Lifetime life;
};
