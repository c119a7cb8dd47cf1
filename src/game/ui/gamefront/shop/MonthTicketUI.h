/*
 * Lays out two month cards side by side, each with its title picture centred over the card: 206 +
 * 210 = 416 = 266 + 150.
 */
#pragma once

#include "game/gamefront/shop/MonthItemView.h"

struct MonthTicketUI : UIPanelPop {
    DECOR(PopupFrame, centredWindow(960, 620), {.title = "png.dialog.txt.充值横幅"});
    CONTROL(MonthItemView, _mcMonth1, at(206, 124));
    DECOR(Words, at(266, 144, 300, 50), {"png.dialog.txt.超值月卡"});
    CONTROL(MonthItemView, _mcMonth2, at(654, 124));
    DECOR(Words, at(714, 144, 300, 50), {"png.dialog.txt.至尊月卡"});
};
