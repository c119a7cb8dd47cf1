/*
 * Lays out a comparison as rows on cards, the old value left of an arrow and the new one right of
 * it. The base holds the heading and the level row; the derived layout adds a second row and a
 * closing line.
 */
#pragma once

#include "game/ui/Kit.h"

/// The level before and after an enhancement.
struct LevelChangeUI : UIClip {
    // The height leaves room for derived rows: the level card ends at 160, and the last line of
    // ValueChangeUI at 316.
    LevelChangeUI()
        : UIClip(480, 340) {}
    DECOR(Words, at(140, 14, 200, 38), {"png.dialog.txt.属性变化"});
    DECOR(Divider, at(20, 56, 440, 8));
    DECOR(Plate, at(20, 84, 440, 76), {Plate::Card});
    DECOR(Heading, at(36, 102, 70, 40), {.text = "等级", .align = Align::Center});
    CONTROL(BitmapText, _tfLevel_0, at(110, 106, 100, 26).scaled(1.2), {.align = Align::Center});
    CONTROL(Icon, _mcLvIcon, at(246, 102, 48, 40), {"png.dialog.icon.绿箭头"});
    CONTROL(BitmapText, _tfLevel_1, at(310, 106, 100, 26).scaled(1.2), {.align = Align::Center});
};

/// With one value before and after.
struct ValueChangeUI : LevelChangeUI {
    // Starts 12 below the level card, which ends at 84 + 76 = 160. The numbers and arrow sit 88
    // below those of the first row.
    DECOR(Plate, at(20, 172, 440, 76), {Plate::Card});
    CONTROL(Icon, _mcType_0, at(49, 188, 44, 44));
    CONTROL(BitmapText, _tfNum_0, at(110, 194, 100, 26).scaled(1.2), {.align = Align::Center});
    CONTROL(Icon, _mcNumIcon, at(246, 190, 48, 40), {"png.dialog.icon.绿箭头"});
    CONTROL(BitmapText, _tfNum_1, at(310, 194, 100, 26).scaled(1.2), {.align = Align::Center});
    DECOR(Heading, at(20, 268, 440, 48), {.text = "强化成功", .size = theme::title, .colour = theme::jade, .align = Align::Center});
};
