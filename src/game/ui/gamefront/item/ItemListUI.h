/*
 * Lays out the full-screen bag: tabs and a pager above a grid of rows, each pairing an item view
 * with a use button and a countdown label.
 */
#pragma once

#include "core/utils/Rows.h"
#include "game/common/component/PageCutView.h"
#include "game/common/group/item/WrapListItemView.h"
#include "game/ui/common/group/Cell.h"

struct BagRowUI : UIClip {
    BagRowUI()
        : UIClip(555, 156) {}
    CONTROL(WrapListItemView, _mcInfo, at());
    CONTROL(PlateButton, _btnUse, cell::rowButton);
    CONTROL(Label, _tfCDTime, at(404, 84, 140, 60), {.size = theme::small, .colour = theme::jade, .align = Align::Center});
};

struct ItemListUI : UIPanel {
    using Rows = List<BagRowUI, BagRow>;

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.道具列表"});
    CONTROL(TabBar, _mcTab, at(70, 96), {.labels = {"道具", "秘宝", "残章", "兵魂"}});
    DECOR(Plate, at(56, 148, 1168, 536), {Plate::Well});
    /* Two rows of 555 and the gap of 14 make 1124, so the width changes together with BagRowUI's. */
    CONTROL(Rows, _mcItem0, at(78, 160, 1124, 512), {.columns = 2, .rows = 3, .spaceX = 14, .spaceY = 6});
    CONTROL(PageCutView, _mcPage, at(910, 86));
};
