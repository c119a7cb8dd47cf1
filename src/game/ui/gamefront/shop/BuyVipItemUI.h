/*
 * Lays out the shop: two tabs, a pager and a recharge button above a two-column list of goods.
 */
#pragma once

#include "game/common/component/PageCutView.h"
#include "game/ui/common/group/shop/ShopRowUI.h"

struct BuyVipItemUI : UIPanel {
    using Goods = List<ShopRowUI, Ref<ShopVO>>;

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.商城"});
    CONTROL(TabBar, _mcTab, at(70, 96), {.labels = {"疯狂特惠", "至尊限购"}});
    DECOR(Plate, at(56, 148, 1168, 536), {Plate::Well});
    /* The width leaves (1124 - 14) / 2 = 555 for each ShopRowUI. */
    CONTROL(Goods, _mcList, at(78, 160, 1124, 512), {.columns = 2, .rows = 3, .spaceX = 14, .spaceY = 6});
    CONTROL(PageCutView, _mcPage, at(700, 86));
    CONTROL(PlateButton, _btnCharge, at(1010, 88, 160, 56), {.caption = "png.dialog.txt.充值1", .tone = Tone::Red});
};
