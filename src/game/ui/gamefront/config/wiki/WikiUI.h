/*
 * Lays out the illustrated catalogue, with main tabs above, type tabs at the side and a grid of
 * cells. One list of VOBase references serves people, gear and skills alike.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"

struct WikiUI : UIPanel {
    using Entries = List<EveryItemView, Ref<VOBase>>;

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.图鉴"});
    CONTROL(TabBar, _mcTab, at(194, 96), {.labels = {"人物", "军备", "技能"}, .itemHeight = 50});
    /* The labels are not fixed here and must be supplied at run time. */
    CONTROL(TabBar, _mcType, at(54, 150), {.vertical = true, .itemWidth = 138, .itemHeight = 70});
    DECOR(Plate, at(194, 150, 826, 538));
    DECOR(Image, at(1010, 250, 230, 330), {"png.index.btn.外发光"});
    DECOR(Icon, at(1016, 190, 218, 470), {"png.dialog.icon.hero_108_pic"});
    CONTROL(Entries, _mcList, at(208, 160, 804, 518), {.columns = 6, .rows = 4, .spaceX = 5, .spaceY = 5, .cellScale = 0.965, .bar = theme::verticalBar});
};
