/*
 * Lays out one fragment slot for smelting: an item or a cross in the same place, with a stepper
 * beneath.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"

struct EquipMergeItemUI : UIClip {
    EquipMergeItemUI()
        : UIClip(160, 166) {}
    CONTROL(EveryItemView, _mcInfo, at(25, 10).scaled(0.85));
    CONTROL(Image, _mcCross, at(25, 10, 111, 111), {"png.dialog.十字底"});
    /* The count, its plate and both buttons live in this box, so an empty slot can hide the whole
       stepper at once. */
    CONTROL(Box, _mcCount, at(4, 124));
    DECOR(Plate, at(30, 3, 92, 36).in(_mcCount), {Plate::Strip});
    CONTROL(BitmapText, _tfPieceNum, at(46, 8, 60, 26).in(_mcCount), {.align = Align::Center});
    CONTROL(PlateButton, _btnLess, at(0, 0, 60, 50).in(_mcCount).scaled(0.84), {.label = "－", .tone = Tone::Blue, .size = theme::heading});
    CONTROL(PlateButton, _btnAdd, at(102, 0, 60, 50).in(_mcCount).scaled(0.84), {.label = "＋", .tone = Tone::Blue, .size = theme::heading});
};
