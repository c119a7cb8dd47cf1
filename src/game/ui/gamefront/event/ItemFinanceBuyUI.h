/*
 * Lays out a purchase confirmation: the item with its name and description, the price, and a
 * cancel and a confirm button. Positions count from the panel and not from the window, which is
 * why x values run past the window's width of 660.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"

struct ItemFinanceBuyUI : UIPanelPop {
    DECOR(PopupFrame, centredWindow(660, 440), {.title = "png.dialog.txt.购买提示", .closable = false});
    DECOR(Plate, at(350, 214, 580, 186), {Plate::Well});
    CONTROL(EveryItemView, _mcInfo, at(376, 242).noInput());
    CONTROL(Heading, _tfName, at(530, 232, 380, 44), {.size = theme::title});
    CONTROL(Label, _tfDesc, at(530, 284, 380, 102), {.wrap = true});
    DECOR(Label, at(500, 414, 110, 44), {.text = "售价：", .size = theme::large, .align = Align::Right});
    DECOR(Icon, at(614, 416, 52, 40), {"png.dialog.icon.元宝"});
    CONTROL(Heading, _tfCost, at(676, 414, 200, 44), {.size = theme::title});
    /* The cancel button has no member, so its name is the handle by which it can be found; keep
       the two in step. */
    DECOR(PlateButton, at(420, 484).named("cancel"), {.caption = "png.dialog.txt.取消", .tone = Tone::Orange});
    CONTROL(PlateButton, _btnBuy, at(680, 484), {.caption = "png.dialog.txt.确定"});
};
