/*
 * Lays out a ticker strip as wide as the surface, with a bonus button that starts hidden.
 */
#pragma once

#include "game/ui/Kit.h"

struct BroadCastItemUI : UIClip {
    BroadCastItemUI()
        : UIClip(1280, 60) {}
    DECOR(Image, at(0, 0, 1280, 60), {"png.comp.广播底纹"});
    /* Starts at the strip's right edge, so the text is out of sight until it is moved left. */
    CONTROL(Label, _tfNote, at(1280, 0, 0, 60), {.size = theme::huge, .markup = true});
    CONTROL(Button, _btnBonus, at(1090, 2, 80, 88).hidden(), {"png.comp.btn_bonus"});
};
