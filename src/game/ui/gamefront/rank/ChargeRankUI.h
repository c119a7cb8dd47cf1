/*
 * Lays out a full-screen ranking with a two-column list, whose rows show a place number, a hero,
 * two lines of text, a figure beside an ingot icon, and a button.
 */
#pragma once

#include "game/common/group/hero/HeroItemView.h"
#include "game/ui/common/group/Cell.h"

struct ChargeRankRowUI : UIClip {
    ChargeRankRowUI()
        : UIClip(555, 164) {}
    DECOR(Plate, at(0, 0, 555, 164), {Plate::Card});
    CONTROL(BitmapText, _tfLevel, at(8, 58, 76, 48), {.glyphs = glyphs::large, .align = Align::Center, .spaceX = -2});
    CONTROL(HeroItemView, _mcHero, at(86, 17));
    CONTROL(Label, _tfName, at(228, 16, 308, 40), {.size = theme::large, .colour = theme::gold, .plate = theme::nameStrip, .padding = 12});
    CONTROL(Label, _tfDesc, at(232, 64, 196, 32), {.size = theme::small});
    DECOR(Icon, at(232, 104, 48, 36), {"png.dialog.icon.元宝"});
    /* The box ends at 418, two short of the button at 420, so a wider figure would run into it. */
    CONTROL(BitmapText, _tfM3, at(288, 109, 130, 26), {.glyphs = glyphs::money});
    CONTROL(PlateButton, _btnUse, at(420, 94, 120, 54), {.label = "显示", .tone = Tone::Blue});
};

struct ChargeRankUI : UIPanel {
    using Rows = List<ChargeRankRowUI, Value>;

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.排行"});
    /* No labels are given here, so the code that fills the panel has to supply them. */
    CONTROL(TabBar, _mcTab, at(70, 96));
    DECOR(Plate, at(56, 148, 1168, 536), {Plate::Well});
    CONTROL(Rows, _mcList, at(78, 162), {.columns = 2, .rows = 3, .spaceX = 14, .spaceY = 8});
};
