/*
 * Lays out a 130-square hero cell whose 120-square portrait sits 5 inside the border, with the
 * level centred across its foot.
 */
#pragma once

#include "game/ui/common/group/Cell.h"

struct HeroItemUI : UIClip {
    HeroItemUI()
        : UIClip(130, 130) {}
    DECOR(Image, at(5, 5, 120, 120), {cell::ground});
    CONTROL(Image, _mcHead, at(5, 5, 120, 120));
    CONTROL(Image, _mcBack, at(0, 0, 130, 130), {cell::border});
    CONTROL(BitmapText, _tfLevel, at(0, 96, 130, 26), {.align = Align::Center, .spaceX = -1, .text = ""});
};
