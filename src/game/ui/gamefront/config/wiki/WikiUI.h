#pragma once

#include "game/common/group/item/EveryItemView.h"

struct WikiUI : UIPanel {
    using Entries = List<EveryItemView, Ref<VOBase>>;

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.图鉴"});
    CONTROL(TabBar, _mcTab, at(250, 96), {.labels = {"人物", "军备", "技能"}, .itemHeight = 50});
    CONTROL(TabBar, _mcType, at(54, 150), {.vertical = true, .itemWidth = 184, .itemHeight = 70});
    DECOR(Plate, at(250, 150, 980, 538));
    CONTROL(Entries, _mcList, at(284, 160, 936, 518), {.columns = 6, .rows = 4, .spaceX = 31, .spaceY = 5, .cellScale = 0.965, .bar = theme::verticalBar});
};
