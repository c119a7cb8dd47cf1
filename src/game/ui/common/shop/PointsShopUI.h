/*
 * Lays out a points shop as a popup: a tab and the points balance at the top, and a grid of goods
 * with a pager.
 */
#pragma once

#include "game/common/component/PageCutView.h"
#include "game/ui/common/group/shop/ShopRowUI.h"

/// Serves the tournament's shop and the ladder's.
struct PointsShopUI : UIPanelPop {
    using Goods = List<ShopRowUI, Ref<VOBase>>;

    DECOR(PopupFrame, at(24, 44, 1232, 664), {.title = "png.dialog.txt.商城"});
    CONTROL(TabBar, _mcTab, at(76, 96), {.labels = {"积分商城"}});
    DECOR(Plate, at(900, 96, 290, 44), {Plate::Strip});
    CONTROL(Label, _tfItem, at(916, 96, 136, 44), {.text = "当前积分：", .size = theme::large});
    CONTROL(Heading, _tfPoint, at(1052, 96, 126, 44), {.size = theme::heading});
    DECOR(Plate, at(60, 148, 1160, 528), {Plate::Well});
    // Two cards of 555 and a gap of 14 fill the 1124 exactly; three rows take 3 × 156 + 2 × 6 =
    // 480 of the 504.
    CONTROL(Goods, _mcList, at(78, 160, 1124, 504), {.columns = 2, .rows = 3, .spaceX = 14, .spaceY = 6});
    CONTROL(PageCutView, _mcPage, at(513, 86));
};
