/*
 * Lays out a tall adventure card with a picture, a tip, an entry button and a lock group that
 * names the level needed.
 */
#pragma once

#include "game/ui/Kit.h"

/// The next card overlaps the last 50 points, so the picture keeps clear of them.
struct AdventureListItemUI : UIClip {
    AdventureListItemUI()
        : UIClip(403, 521) {}

    DECOR(Image, at(0, 0, 370, 521), {"png.dialog.奇遇卡影", 48});
    CONTROL(Image, _mcIcon, at(20, 18, 330, 482));
    CONTROL(Image, _mcTip, at(216, 112, 126, 44), {"png.dialog.奇遇提示"});
    // Centred on x 185 like the picture and the button, the middle of the 370-wide shadow and not
    // of the 403-wide card.
    CONTROL(Box, _mcLock, at(55, 220, 260, 250));
    DECOR(Icon, at(70, 0, 120, 146).in(_mcLock), {"png.dialog.奇遇锁定"});
    DECOR(Plate, at(10, 178, 240, 64).in(_mcLock), {Plate::Strip});
    // These values go by position, so they depend on the field order glyphs, align, spaceX.
    CONTROL(BitmapText, _tfLevel, at(20, 186, 86, 48).in(_mcLock), {glyphs::large, Align::Right, -4});
    DECOR(Words, at(112, 190, 112, 40).in(_mcLock), {"png.dialog.txt.级解锁"});
    CONTROL(PlateButton, _btnGo, at(85, 414, 200, 62), {.caption = "png.dialog.txt.进入奇遇", .tone = Tone::Red});
};
