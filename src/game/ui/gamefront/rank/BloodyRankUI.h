/*
 * Lays out a ranking popup with three tabs for team sizes and a two-column list, whose rows join a
 * rank view, a reduced hero and a button.
 */
#pragma once

#include "game/common/group/hero/HeroItemView.h"
#include "game/common/group/rank/RankBloodyItemView.h"

struct BloodyRankRowUI : UIClip {
    BloodyRankRowUI()
        : UIClip(520, 144) {}

    CONTROL(RankBloodyItemView, _mcInfo, at());
    CONTROL(HeroItemView, _mcHero, at(84, 17).scaled(0.85));
    CONTROL(PlateButton, _btnUse, at(408, 72, 96, 52), {.label = "显示", .tone = Tone::Blue, .size = theme::body});
};

struct BloodyRankUI : UIPanelPop {
    using Rows = List<BloodyRankRowUI, Value>;

    DECOR(PopupFrame, centredWindow(1150, 620), {"png.dialog.txt.排行"});
    CONTROL(TabBar, _mcTab, at(114, 118), {{"四人组", "五人组", "六人组"}});
    DECOR(Plate, at(102, 170, 1076, 474));
    /* The rows fill the list exactly: 2 × 520 + 12 = 1052 across and 3 × 144 + 2 × 8 = 448 down. */
    CONTROL(Rows, _mcList, at(114, 183, 1052, 448), {.columns = 2, .rows = 3, .spaceX = 12, .spaceY = 8});
};
