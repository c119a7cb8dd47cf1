/*
 * Lays out a popup that offers action points for ingots, with the cost left of an arrow and the
 * points gained right of it.
 */
#pragma once

#include "game/ui/Kit.h"

struct BuyActionUI : UIPanelPop {
    DECOR(PopupFrame, centredWindow(640, 420), {.title = "png.dialog.txt.购买行动力", .closable = false});
    CONTROL(Label, _tfInfo, at(360, 220, 560, 100), {.size = theme::large, .align = Align::Center, .wrap = true, .middle = true, .leading = 12});
    DECOR(Plate, at(380, 340, 520, 96), {Plate::Well});
    DECOR(Icon, at(416, 362, 68, 52), {"png.dialog.icon.元宝"});
    CONTROL(Heading, _tfCost, at(492, 340, 90, 96), {.size = theme::banner});
    DECOR(Icon, at(594, 364, 54, 48), {"png.dialog.icon.绿箭头"});
    DECOR(Label, at(680, 340, 90, 96), {.text = "行动力", .size = theme::large});
    CONTROL(Heading, _tfAction, at(776, 340, 100, 96), {.size = theme::banner, .colour = theme::jade});
    /* The frame has no close button, so this is the way to decline. It has no member, and code can
       find it by its name "cancel". */
    DECOR(PlateButton, at(420, 470).named("cancel"), {.caption = "png.dialog.txt.取消", .tone = Tone::Orange});
    CONTROL(PlateButton, _btnBuy, at(680, 470), {.caption = "png.dialog.txt.确定"});
};
