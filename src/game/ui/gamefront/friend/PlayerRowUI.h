/*
 * Lays out a player card whose size is chosen by the row built on it; the contents hang from the
 * middle of its height.
 */
#pragma once

#include "game/common/group/hero/HeroItemView.h"

/// Another player's head, name, level and VIP level on a card.
struct PlayerRowUI : UIClip {
    // The base must receive the size first, since the members below read width() and height()
    // while they are initialised. A height of 146 puts the head at 73 - 57 = 16, and a height of
    // 168 puts it at 27.
    explicit PlayerRowUI(double width, double height)
        : UIClip(width, height) {}

    DECOR(Plate, at(0, 0, width(), height()), {.kind = Plate::Card});
    CONTROL(HeroItemView, _mcInfo, at(16, height() / 2 - 57).scaled(0.88));
    CONTROL(Heading, _tfName, at(146, height() / 2 - 48, 210, 42), {.size = theme::name});
    CONTROL(BitmapText, _tfLv, at(146, height() / 2 + 12), {.glyphs = glyphs::green, .spaceX = -2});
    CONTROL(Words, _mcLv, at(252, height() / 2 + 9, 56, 32), {.skin = "png.dialog.icon.vip"});
    CONTROL(BitmapText, _tfVip, at(308, height() / 2 + 12), {.glyphs = glyphs::level, .spaceX = -3});
};
