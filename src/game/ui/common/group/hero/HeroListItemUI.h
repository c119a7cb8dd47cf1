/*
 * Lays out a hero's row in a list: a bordered portrait with its level on the left, then the name
 * and breakup mark above a small grid of attribute cells. The marks for use, soul and breakup
 * start hidden, so a plain hero needs none of them touched.
 */
#pragma once

#include "db/RecordTypes.h"
#include "game/ui/common/group/Cell.h"

struct HeroAttrCellUI : UIClip {
    HeroAttrCellUI()
        : UIClip(132, 36) {}
    DECOR(Plate, at(14, 3, 116, 30), {Plate::Strip});
    /* The icon covers the strip's first 22 points, since the strip starts at 14; the number
       therefore starts at 34. */
    CONTROL(Icon, _mcType, at(0, 0, 36, 36));
    CONTROL(BitmapText, _tfNum, at(34, 5, 92, 26), {.align = Align::Center, .spaceX = -1});
};

struct HeroListItemUI : UIClip {
    using Attributes = List<HeroAttrCellUI, Ref<AttrHeroVO>>;

    HeroListItemUI()
        : UIClip(555, 156) {}
    DECOR(Plate, at(0, 0, 555, 156), {Plate::Card});
    DECOR(Image, at(18, 18, 120, 120), {cell::ground});
    CONTROL(Image, _mcHead, at(18, 18, 120, 120));
    CONTROL(Image, _mcBack, at(13, 13, 130, 130), {cell::border});
    CONTROL(BitmapText, _tfLevel, at(13, 109, 130, 26), {.align = Align::Center, .spaceX = -1, .text = ""});
    CONTROL(Icon, _mcUse, at(430, 14, 110, 66).hidden(), {"png.dialog.txt.已上阵"});
    CONTROL(Image, _mcSoul, at(5, 3, 43, 43).hidden(), {"png.dialog.英雄魂"});
    /* Two columns of 132 with a gap of 4 make 268, so the grid ends at x 420, 10 short of _mcUse
       at 430. */
    CONTROL(Attributes, _mcAttruse, at(152, 66).noInput(), {.columns = 2, .rows = 2, .spaceX = 4, .spaceY = 4, .scrolls = false});
    CONTROL(Label, _tfName, at(150, 16, 196, 42), {.size = theme::heading, .colour = theme::gold, .brush = true, .plate = theme::nameStrip, .padding = 14});
    CONTROL(Image, _mcBreakup, at(348, 16, 42, 42).hidden(), {"png.dialog.icon.觉醒标记"});
    CONTROL(BitmapText, _tfBreakup, at(390, 25).hidden(), {.glyphs = glyphs::green, .spaceX = -3});
};
