#pragma once

#include "game/ui/Kit.h"

/// Needs no asset library, since it says why the game cannot start.
struct FatalUI : View {
    FatalUI()
        : View(1280, 720) {}
    DECOR(Rectangle, fullScreen.solid(), {.colour = theme::ink});
    CONTROL(Label, _tfInfo, at(240, 200, 800, 200), {.size = theme::title, .align = Align::Center, .wrap = true, .middle = true, .leading = 12});
    DECOR(Rectangle, at(550, 440, 180, 64), {.colour = 0x8a2a1c, .radius = 10});
    CONTROL(Button, _btnOK, at(550, 440, 180, 64).named("ok"), {.label = "确定", .size = theme::large});
};
