/*
 * Lays out a message with a single button named "ok"; the frame has no close button, so none other
 * is offered.
 */
#pragma once

#include "game/ui/Kit.h"

struct AlertUI : UIPanelPop {
    DECOR(PopupFrame, at(320, 180, 640, 360), {.closable = false});
    CONTROL(Label, _tfInfo, at(370, 220, 540, 200), {.size = theme::large, .align = Align::Center, .wrap = true, .middle = true, .markup = true, .leading = 10});
    CONTROL(PlateButton, _btnOK, at(550, 438).named("ok"), {.caption = "png.dialog.txt.确定"});
};
