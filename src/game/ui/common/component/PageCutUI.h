/*
 * Lays out a pager: a page number centred between two buttons, the right one being the left
 * arrow's skin mirrored.
 */
#pragma once

#include "game/ui/Kit.h"

struct PageCutUI : UIClip {
    PageCutUI()
        : UIClip(254, 63) {}
    DECOR(Image, at(56, 7, 142, 49), {"png.dialog.对话框人名", 20});
    CONTROL(Button, _btnLeft, at(0, 6, 56, 50), {"png.dialog.btn.左箭头"});
    CONTROL(BitmapText, _tfPage, at(67, 16, 100, 26).scaled(1.2), {.align = Align::Center, .text = ""});
    CONTROL(Button, _btnRight, at(198, 6, 56, 50).mirrored(), {"png.dialog.btn.左箭头"});
};
