/*
 * Lays out a 130-square skill cell with its level at the foot and its name below.
 */
#pragma once

#include "game/ui/common/group/Cell.h"

struct SkillItemUI : UIClip {
    SkillItemUI()
        : UIClip(130, 190) {}
    DECOR(Image, at(5, 5, 120, 120), {cell::ground});
    CONTROL(Image, _mcPic, at(5, 5, 120, 120));
    CONTROL(Image, _mcBorder, at(0, 0, 130, 130), {cell::border});
    /* Wider than the cell by 22 on either side: -22 + 174 = 152 = 130 + 22. */
    CONTROL(Label, _tfName, at(-22, 136, 174, 40), {.size = theme::large, .align = Align::Center, .plate = cell::namePlate, .padding = 12});
    CONTROL(BitmapText, _tfLevel, at(0, 96, 130, 26), {.align = Align::Center, .spaceX = -1, .text = ""});
};
