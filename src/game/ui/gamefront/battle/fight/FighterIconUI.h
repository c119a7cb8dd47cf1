/*
 * Lays out a fighter's status strip, with the head on the left and the name above the life bar on
 * the right.
 */
#pragma once

#include "game/ui/Kit.h"

struct FighterIconUI : UIClip {
    FighterIconUI()
        : UIClip(240, 45) {}

    DECOR(Plate, at(0, 0, 240, 45).faded(0.85), {Plate::Strip});
    DECOR(Image, at(0, 0, 240, 45).faded(0.3), {"png.battle.玄甲烽歌战斗人物背景"});
    CONTROL(Image, _mcHead, at(0, 0, 45, 45));
    /* The frame overhangs the 45-pixel head by one pixel on each side. */
    DECOR(Image, at(-1, -1, 47, 47), {"png.dialog.默认格子"});
    CONTROL(Label, _tfName, at(50, 2, 182, 24), {.size = theme::small, .colour = theme::white, .align = Align::Center, .plate = "png.index.名字背景", .grid = 0});
    CONTROL(ProgressBar, _mcLife, at(52, 27, 180, 14), {"png.battle.progress_life1", 6});
    CONTROL(Icon, _mcDead, at(2, 2, 41, 41).hidden(), {"png.battle.叉"});
};
