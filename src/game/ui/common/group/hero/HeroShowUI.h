#pragma once

#include "game/ui/Kit.h"

/// The origin is the point that the figure stands on.
struct HeroShowUI : UIClip {
    HeroShowUI()
        : UIClip(100, 100) {}
    CONTROL(Image, _mcBack, at(-180, -62, 360, 130), {"png.index.level_bg"});
    CONTROL(Image, _mcHead, at());
    CONTROL(Image, _mcBreakup, at(84, -52, 64, 64).hidden(), {"png.dialog.icon.觉醒标记"});
    CONTROL(BitmapText, _tfBreakup, at(146, -38).scaled(1.5).hidden(), {.glyphs = glyphs::green, .spaceX = -3});
};
