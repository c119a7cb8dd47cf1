/*
 * Lays out a login panel: a logo, and a box with a selection button under the number and name,
 * plus a button to enter the game.
 */
#pragma once

#include "game/ui/Kit.h"

struct ServerUI : UIPanel {
    DECOR(Icon, at(340, 70, 600, 240), {.skin = "png.comp.logo"});
    CONTROL(Box, _mcLogin, at(370, 440, 540, 220));
    CONTROL(Button, _btnSelect, at(0, 0, 540, 84).in(_mcLogin), {.skin = "png.dialog.对话框底图小", .grid = 32});
    CONTROL(Label, _tfNumber, at(30, 0, 110, 84).in(_mcLogin), {.size = theme::large, .align = Align::Center});
    CONTROL(Heading, _tfName, at(150, 0, 230, 84).in(_mcLogin), {.size = theme::title, .align = Align::Center});
    DECOR(Label, at(390, 0, 120, 84).in(_mcLogin), {.text = "点击选区", .colour = theme::jade, .align = Align::Center});
    /* Starts 24 above the box and, with 420 + 140 = 560, ends 20 past its width of 540. */
    CONTROL(Words, _mcNew, at(420, -24, 140, 40).in(_mcLogin), {"png.dialog.txt.新服开启"});
    CONTROL(Button, _btnGame, at(110, 112, 320, 84).in(_mcLogin), {.skin = "png.dialog.btn.进入游戏"});
};
