/*
 * Lays out a row with a name on a strip and a rank in picture glyphs. The alias at the end makes
 * the bare layout serve as the view too.
 */
#pragma once

#include "game/ui/Kit.h"

struct PVPListItemUI : UIClip {
    PVPListItemUI()
        : UIClip(428, 156) {}
    DECOR(Plate, at(0, 0, 428, 156), {Plate::Card});
    CONTROL(Heading, _tfName, at(156, 22, 252, 42), {.size = theme::large, .plate = theme::nameStrip, .padding = 14});
    DECOR(Label, at(160, 94, 50, 40), {.text = "排名", .colour = theme::faint});
    CONTROL(BitmapText, _tfRank, at(208, 100).scaled(1.1), {.glyphs = glyphs::money, .spaceX = -2});
};

/// The ladder screen sets its fields.
using PVPListItemView = PVPListItemUI;
