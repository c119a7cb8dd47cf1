/*
 * Lays out a 130-square item cell with its amount at the foot and a name plate, plus sold-out,
 * soul and piece marks that start hidden.
 */
#pragma once

#include "game/ui/common/group/Cell.h"

struct WrapItemUI : UIClip {
    /* A name at nameAtBottom covers y 90 to 120, the band the amount uses from 94. From amountX
       the amount runs 79 to x 118. */
    static constexpr double nameAtTop = 10, nameAtBottom = 90, amountX = 39;

    WrapItemUI()
        : UIClip(130, 130) {}
    DECOR(Image, at(5, 5, 120, 120), {cell::ground});
    CONTROL(Image, _mcPic, at(5, 5, 120, 120));
    CONTROL(Image, _mcBorder, at(0, 0, 130, 130), {cell::border});
    CONTROL(BitmapText, _tfAmount, at(amountX, 94, 79, 26), {.align = Align::Right, .spaceX = -1, .text = ""});
    CONTROL(Icon, _mcSold, at(5, 36, 120, 72).hidden(), {"png.dialog.txt.已售罄"});
    CONTROL(Label, _tfName, at(0, nameAtTop, 130, 30), {.size = theme::caption, .align = Align::Center, .plate = cell::namePlate, .padding = 8});
    CONTROL(Image, _mcSoul, at(-10, -8, 38, 38).hidden(), {"png.dialog.英雄魂"});
    CONTROL(Image, _mcPiece, at(-16, -10, 52, 43).hidden(), {"png.dialog.碎片"});
};
