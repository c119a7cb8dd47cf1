/*
 * Lays out a ranking card: the place on a badge at the left, the name on a strip, then stages,
 * stars and the reward beneath.
 */
#pragma once

#include "game/ui/Kit.h"

struct RankBloodyItemUI : UIClip {
    RankBloodyItemUI()
        : UIClip(520, 144) {}

    DECOR(Plate, at(0, 0, 520, 144), {Plate::Card});
    DECOR(Icon, at(14, 40, 64, 64), {"png.dialog.tower.名次"});
    /* Centred on the badge: both span x 14 to 78, and 59 + 13 meets the badge's middle, 40 + 32 =
       72. */
    CONTROL(BitmapText, _tfLevel, at(14, 59, 64, 26), {.align = Align::Center, .spaceX = -1});
    CONTROL(Label, _tfName, at(204, 16, 298, 38), {.colour = theme::gold, .align = Align::Center, .plate = theme::nameStrip, .padding = 12});
    DECOR(Label, at(208, 60, 50, 32), {"闯关"});
    CONTROL(BitmapText, _tfStage, at(258, 63));
    DECOR(Label, at(304, 60, 50, 32), {"得星"});
    CONTROL(BitmapText, _tfStar, at(354, 63));
    DECOR(Label, at(208, 96, 96, 32), {"排名奖励"});
    DECOR(Icon, at(304, 98, 36, 28), {"png.dialog.icon.元宝"});
    CONTROL(BitmapText, _tfM3, at(344, 99));
};
