/*
 * Lays out a selectable tile with a reduced skill cell on the left and a name and a count on the
 * right.
 */
#pragma once

#include "game/ui/common/group/Cell.h"

struct SkillPieceItemUI : UIClip {
    SkillPieceItemUI()
        : UIClip(300, 120) {}
    DECOR(Image, at(0, 0, 300, 120), {"png.dialog.btn.按钮", 24});
    /* Covers the tile's ordinary skin exactly, and comes before the picture and texts so that
       these stay on top. */
    CONTROL(Image, selectBox, at(0, 0, 300, 120).hidden(), {"png.dialog.btn.按钮2", 24});
    DECOR(Image, at(14, 14, 92, 92), {cell::ground});
    CONTROL(Image, _mcPic, at(14, 14, 92, 92));
    CONTROL(Image, _mcBorder, at(10, 10, 100, 100), {cell::border});
    CONTROL(Heading, _tfName, at(120, 20, 168, 36));
    CONTROL(Label, _tfCount, at(120, 68, 104, 28), {.text = "可合成次数", .size = theme::small});
    CONTROL(BitmapText, _tfAmount, at(226, 69, 64, 26), {.spaceX = -1, .text = ""});
};
