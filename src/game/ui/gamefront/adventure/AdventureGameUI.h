/*
 * Frames a mini-game in a popup, with the scene in a central area, a title above it and counters
 * for coins and levels in its top corners.
 */
#pragma once

#include "game/ui/Kit.h"

struct AdventureGameUI : UIPanelPop {
    DECOR(Image, at(201, 66, 877, 620), {"png.dialog.对话框底图大", 64});
    CONTROL(Box, _mcArea, at(231, 120, 817, 535));
    // A scene is wider than the game area, which shows its middle.
    CONTROL(Image, _mcBack, at(-67, 0, 951, 535).in(_mcArea));
    // Reaches 4 beyond the area on every side and comes after the scene, so it covers the scene's
    // edges.
    DECOR(Image, at(227, 116, 825, 543), {"png.dialog.game.画框", 40});
    DECOR(Image, centredAt(640, 72, 400, 72), {"png.dialog.标题背景"});
    CONTROL(Words, _mcTitle, centredAt(640, 72, 250, 42));
    DECOR(Plate, at(256, 140, 120, 44), {Plate::Strip});
    DECOR(Icon, at(262, 136, 48, 52), {"png.dialog.game.请帖"});
    CONTROL(BitmapText, _tfCoin, at(310, 146, 48, 26).scaled(1.2), {.glyphs = glyphs::money, .align = Align::Center});
    CONTROL(Plate, _mcLevel, at(854, 140, 170, 44), {Plate::Strip});
    DECOR(Words, at(12, 7, 96, 30).in(_mcLevel), {"png.dialog.txt.魔王的游戏.已闯关"});
    // Stands on the panel, not in _mcLevel, so hiding or moving _mcLevel leaves the number where
    // it is.
    CONTROL(BitmapText, _tfLevel, at(962, 146, 44, 26).scaled(1.2), {.glyphs = glyphs::money, .align = Align::Center});
    DECOR(Button, at(1030, 52, 64, 64).named("close"), {"png.dialog.btn.关闭面板"});
};
