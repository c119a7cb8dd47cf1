/*
 * Stacks a reward's backing, picture, border and amount in a 126 square, with a soul badge that
 * starts hidden and juts 6 over the top left corner.
 */
#pragma once

#include "game/ui/common/group/Cell.h"

struct LoginItemUI : UIClip {
    LoginItemUI()
        : UIClip(126, 126) {}
    DECOR(Image, at(0, 0, 126, 126), {"png.dialog.登入道具背景"});
    CONTROL(Image, _mcPic, at(5, 5, 116, 116));
    CONTROL(Image, _mcBorder, at(0, 0, 126, 126));
    CONTROL(BitmapText, _tfAmount, at(10, 91, 104, 26), {.align = Align::Right, .spaceX = -1, .text = ""});
    CONTROL(Image, _mcSoul, at(-6, -6, 36, 36).hidden(), {"png.dialog.英雄魂"});
};
