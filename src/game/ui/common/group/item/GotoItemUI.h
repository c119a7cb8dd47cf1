/*
 * Lays out a row of a heading, a wrapped description and a button; both texts end at x 404, 10
 * short of the button.
 */
#pragma once

#include "game/ui/Kit.h"

struct GotoItemUI : UIClip {
    GotoItemUI()
        : UIClip(560, 130) {}
    DECOR(Image, at(0, 0, 560, 130), {"png.dialog.好友列表底", 24});
    CONTROL(Heading, _tfName, at(24, 12, 380, 40), {.size = theme::heading});
    CONTROL(Label, _tfDesc, at(24, 56, 380, 62), {.wrap = true});
    CONTROL(Button, _btnGo, at(414, 35, 128, 60), {.skin = "png.dialog.btn.前往底", .caption = "png.dialog.txt.前往", .grid = 24});
};
