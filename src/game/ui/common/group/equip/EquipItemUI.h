/*
 * Lays out an equipment cell: ground, picture and border stacked, with the name near the top, the
 * level along the bottom and marks that start hidden until a view shows them.
 */
#pragma once

#include "game/ui/common/group/Cell.h"

struct EquipItemUI : UIClip {
    EquipItemUI()
        : UIClip(130, 130) {}
    // Ground and picture are inset by 5 on each side, 5 + 120 + 5 = 130, so the border frames
    // them.
    DECOR(Image, at(5, 5, 120, 120), {cell::ground});
    CONTROL(Words, _mcText, at(20, 52, 90, 44).faded(0.7).hidden(), {"png.dialog.txt.令牌"});
    CONTROL(Image, _mcPic, at(5, 5, 120, 120));
    CONTROL(Image, _mcBorder, at(0, 0, 130, 130), {cell::border});
    CONTROL(Label, _tfName, at(0, 10, 130, 30), {.size = theme::caption, .align = Align::Center, .plate = cell::namePlate, .padding = 8});
    CONTROL(BitmapText, _tfLevel, at(0, 96, 130, 26), {.align = Align::Center, .spaceX = -1, .text = ""});
    CONTROL(Image, _mcSoul, at(-8, -10, 43, 43).hidden(), {"png.dialog.英雄魂"});
    // The cell clips: the marks keep within its 130 points.
    CONTROL(Image, _mcTime, at(96, 94, 34, 34).hidden(), {"png.dialog.icon.时限"});
    CONTROL(Image, _mcBreakup, at(82, 54, 34, 34).hidden(), {"png.dialog.icon.熔炼标记"});
    // Its box ends at x 126, and right alignment makes longer numbers grow to the left, over the
    // mark.
    CONTROL(BitmapText, _tfBreakup, at(96, 70, 30, 26).hidden(), {.glyphs = glyphs::green, .align = Align::Right, .spaceX = -5});
};
