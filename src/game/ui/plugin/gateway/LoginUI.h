/*
 * Lays out the login popup: a user name, a masked password, an error line kept free between the
 * fields and the button, and the button that enters the game.
 */
#pragma once

#include "game/ui/Kit.h"

struct LoginUI : UIPanelPop {
    DECOR(PopupFrame, at(330, 170, 620, 400), {.title = "png.dialog.txt.创建君主1", .closable = false});
    DECOR(Words, at(385, 250, 110, 40), {"png.dialog.txt.角色名"});
    CONTROL(InputBox, _tfUser, at(510, 244, 380, 52), {.size = theme::large});
    DECOR(Words, at(385, 326, 110, 40), {"png.dialog.txt.密码"});
    CONTROL(InputBox, _tfPass, at(510, 320, 380, 52), {.size = theme::large, .password = true});
    CONTROL(Label, _tfError, at(370, 388, 540, 34), {.colour = theme::red, .align = Align::Center});
    CONTROL(Button, _btnStart, at(480, 440, 320, 84), {.skin = "png.dialog.btn.进入游戏"});
};
