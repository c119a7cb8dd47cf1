/*
 * Lays out a ranking popup with two columns of cards, each showing place, hero, name, level and
 * VIP level. The list also takes empty entries for free places, so the row's code must cope with
 * an entry that has no player.
 */
#pragma once

#include "game/common/group/hero/HeroItemView.h"
#include "game/ui/Kit.h"

struct BattleRankItemUI : UIClip {
    BattleRankItemUI()
        : UIClip(520, 144) {}

    DECOR(Plate, at(0, 0, 520, 144), {Plate::Card});
    CONTROL(Icon, _mcRankIcon, at(16, 30, 84, 84));
    // The number fills the same square as the rank icon, so a card shows its place either as a
    // picture or as a figure.
    CONTROL(Heading, _tfPlace, at(16, 30, 84, 84), {.size = theme::huge, .align = Align::Center});
    CONTROL(HeroItemView, _mcHero, at(110, 14).scaled(0.9));
    CONTROL(Label, _tfName, at(242, 24, 258, 44), {.size = theme::large, .align = Align::Center, .plate = theme::nameStrip, .padding = 12});
    CONTROL(BitmapText, _tfLv, at(256, 88));
    CONTROL(Icon, _mcLv, at(384, 82, 64, 38), {"png.dialog.icon.vip_1"});
    CONTROL(BitmapText, _tfVip, at(450, 88), {glyphs::level});
};

struct BattleRankUI : UIPanelPop {
    /// An entry is {ladderrank, passport}, or nothing for a free place.
    using Rows = List<BattleRankItemUI, Value>;

    DECOR(PopupFrame, centredWindow(1132, 620), {"png.dialog.txt.急袭排行"});
    DECOR(Words, centredAt(640, 135, 600, 32), {"png.dialog.txt.急袭规则"});
    // Three whole rows; the rest are dragged into view.
    CONTROL(Rows, _mcRank, at(114, 168, 1052, 448), {.columns = 2, .rows = 3, .spaceX = 12, .spaceY = 8});
};
