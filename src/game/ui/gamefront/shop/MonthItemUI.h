/*
 * Lays out one month card: its total yield, a grid of four goods, a line of status text and a
 * button. Several controls share one place and stand for different states, so the owner sets their
 * visibility together.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"

struct MonthItemUI : UIClip {
    using Goods = List<EveryItemView, ItemEntry>;

    MonthItemUI()
        : UIClip(420, 520) {}
    DECOR(Plate, at(0, 0, 420, 520), {Plate::Frame});
    DECOR(Label, at(50, 76, 130, 40), {.text = "累计可得", .size = theme::large, .align = Align::Right});
    DECOR(Icon, at(188, 78, 48, 36), {"png.dialog.icon.元宝"});
    CONTROL(BitmapText, _tfTotal, at(242, 78).scaled(1.35), {.glyphs = glyphs::money});
    DECOR(Plate, at(66, 124, 288, 266), {Plate::Well});
    CONTROL(Goods, _mcList, at(86, 136), {.columns = 2, .rows = 2, .spaceX = 14, .spaceY = 8, .cellScale = 0.9, .scrolls = false});
    /* Shares its strip with _mcIcon, _tfAmount and _tfLeft; showing both sets would print one over
       the other. */
    CONTROL(Label, _tfPrice, at(40, 396, 340, 34), {.size = theme::large, .colour = theme::gold, .align = Align::Center});
    CONTROL(Icon, _mcIcon, at(72, 398, 40, 30), {"png.dialog.icon.元宝"});
    CONTROL(Label, _tfAmount, at(116, 396, 70, 34), {.size = theme::large, .colour = theme::gold});
    CONTROL(Label, _tfLeft, at(180, 396, 172, 34), {.colour = theme::jade, .align = Align::Right});
    CONTROL(PlateButton, _btnGet, at(110, 436, 200, 62));
    /* This, _mcTxt2 and _mcGet are centred on the button at (210, 467). Just this one starts
       hidden. */
    CONTROL(Words, _mcTxt1, at(134, 449, 152, 36).hidden(), {"png.dialog.txt.领取奖励"});
    CONTROL(Words, _mcTxt2, at(134, 449, 152, 36), {"png.dialog.txt.抢购月卡"});
    CONTROL(Icon, _mcGet, at(140, 426, 140, 82), {"png.dialog.icon.已领取"});
};
