/*
 * Lays out the status strip of the tower mode: steps passed, stars gathered, stars left, and a
 * grid of attribute bonuses. BloodyBonusUI is the cell of that grid, an icon with a right-aligned
 * amount.
 */
#pragma once

#include "db/RecordTypes.h"
#include "game/ui/Kit.h"

struct BloodyBonusUI : UIClip {
    BloodyBonusUI()
        : UIClip(142, 46) {}

    DECOR(Plate, at(0, 0, 142, 46), {Plate::Strip});
    CONTROL(Icon, _mcType, at(8, 4, 38, 38));
    CONTROL(BitmapText, _tfAmount, at(48, 10, 82, 26), {.align = Align::Right});
};

struct BloodyItemUI : UIClip {
    using Bonuses = List<BloodyBonusUI, Ref<AttrHeroVO>>;

    /* The width of 790 equals that of stepWindow, and at stepStatus the strip ends at 556 + 146 =
       702, within a screen height of 720. */
    BloodyItemUI()
        : UIClip(790, 146) {}

    DECOR(Plate, at(0, 0, 790, 146), {Plate::Frame});
    DECOR(Words, at(30, 28, 140, 32), {"png.dialog.txt.魔王的游戏.已闯关"});
    CONTROL(BitmapText, _tfStep, at(30, 72, 140, 48), {glyphs::large, Align::Center, -4});
    DECOR(Words, at(170, 28, 140, 32), {"png.dialog.txt.魔王的游戏.累计得星"});
    DECOR(Icon, at(180, 76, 38, 38), {"png.dialog.tower.星"});
    CONTROL(BitmapText, _tfAmount, at(222, 72, 90, 48), {glyphs::large, Align::Left, -4});
    DECOR(Words, at(320, 28, 130, 32), {"png.dialog.txt.魔王的游戏.剩余"});
    DECOR(Icon, at(332, 76, 38, 38), {"png.dialog.tower.星"});
    CONTROL(BitmapText, _tfLeft, at(374, 72, 90, 48), {glyphs::large, Align::Left, -4});
    /* Two cells each way fill the grid: 2 * 142 + 8 = 292 across and 2 * 46 + 8 = 100 down. */
    CONTROL(Bonuses, _mcAttruse, at(470, 23, 292, 100), {.columns = 2, .rows = 2, .spaceX = 8, .spaceY = 8, .scrolls = false});
};
