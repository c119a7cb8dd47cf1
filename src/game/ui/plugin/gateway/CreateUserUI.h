/*
 * Lays out the popup that names a new character, with a button for a random name and a line for
 * errors. It offers no way to close or cancel.
 */
#pragma once

#include "game/ui/Kit.h"

struct CreateUserUI : UIPanelPop {
    DECOR(PopupFrame, at(310, 200, 660, 330), {.title = "png.dialog.txt.创建君主1", .closable = false});
    DECOR(Words, at(360, 292, 110, 40), {"png.dialog.txt.角色名"});
    CONTROL(InputBox, _tfName, at(484, 286, 356, 52), {.size = theme::large, .maxChars = 14});
    CONTROL(Button, _btnRandom, at(854, 278, 68, 68), {.skin = "png.dialog.btn.随机"});
    CONTROL(Label, _tfError, at(350, 358, 580, 34), {.colour = theme::red, .align = Align::Center});
    CONTROL(PlateButton, _btnGet, at(530, 416, 220, 68), {.caption = "png.dialog.txt.创建君主"});
};
