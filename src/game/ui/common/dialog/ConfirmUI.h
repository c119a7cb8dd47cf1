/*
 * Lays out a question with two answers. Neither button has a member; they are told apart by their
 * names, "cancel" and "ok".
 */
#pragma once

#include "game/ui/Kit.h"

struct ConfirmUI : UIPanelPop {
    DECOR(PopupFrame, at(320, 180, 640, 360), {.closable = false});
    CONTROL(Label, _tfInfo, at(370, 220, 540, 200), {.size = theme::large, .align = Align::Center, .wrap = true, .middle = true, .markup = true, .leading = 10});
    DECOR(PlateButton, at(420, 438).named("cancel"), {.caption = "png.dialog.txt.取消", .tone = Tone::Orange});
    DECOR(PlateButton, at(680, 438).named("ok"), {.caption = "png.dialog.txt.确定"});
};
