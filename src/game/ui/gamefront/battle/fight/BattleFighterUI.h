/*
 * Lays out one fighter around its standing point, with the light, damage number, speech and buff
 * banner at zero opacity until something fades them in.
 */
#pragma once

#include "game/ui/Kit.h"

/// The origin is the point that the fighter stands on; x grows towards the enemy.
struct BattleFighterUI : UIClip {
    CONTROL(Image, _tfLight, centredAt(0, -4, 240, 80).faded(0), {"png.battle.玄甲烽歌战斗人物背景"});
    CONTROL(Image, _mcHead, at().scaled(0.6));
    CONTROL(BitmapText, _tfHurt, at(-120, 0, 240, 52).aboutCentre().faded(0), {glyphs::red, Align::Center});
    CONTROL(Heading, _tfWord, at(0, -370, 400, 76).aboutCentre().faded(0), {.size = theme::big, .align = Align::Center, .wrap = true, .middle = true, .plate = "png.dialog.羁绊项", .grid = 0, .padding = 8});
    CONTROL(Box, _mcBuff, at(-105, 0, 210, 38).aboutCentre().faded(0));
    // The padding of 48 keeps text clear of the left icon, which ends at 12 + 36 = 48; the right
    // icon begins at 164, past 210 - 48 = 162.
    CONTROL(Label, _tfBuffName, at(0, 0, 210, 38).in(_mcBuff), {.colour = theme::gold, .align = Align::Center, .markup = true, .plate = "png.dialog.羁绊项", .grid = 0, .padding = 48});
    CONTROL(Icon, _mcAttr, at(12, 1, 36, 36).in(_mcBuff));
    DECOR(Icon, at(164, 3, 32, 32).in(_mcBuff), {"png.dialog.icon.增益"});
};
