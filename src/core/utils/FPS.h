#pragma once

#include "display/Shape.h"
#include "ui/Label.h"
#include "ui/View.h"

/// "512b", "1.00kb", "10.0kb", "100kb", "1.00mb"
QString bytesToString(double bytes);

/// The developer's meter of the frame rate and the memory in use.
class FPS : public View {
public:
    FPS() { setInput(false); }

private:
    void addedToStage() override;
    void onEnterFrame();
    void showMemory();

    DECOR(Rectangle, at(0, 0, 160, 36).faded(0.5));
    CONTROL(Label, fps, at(4, 2), {.size = 12, .colour = 0xffffff});
    CONTROL(Label, mem, at(4, 18), {.size = 12, .colour = 0xffffff});
    int tfDelay = 0;
    double tfTimer = 0;
};
