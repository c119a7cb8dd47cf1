/*
 * Lays out the equipment bag: tabs, sorting, bulk sale and paging above a grid two columns wide.
 */
#pragma once

#include "game/common/component/PageCutView.h"
#include "game/common/group/equip/EquipListItemView.h"

struct EquipBagRowUI : UIClip {
    EquipBagRowUI()
        : UIClip(555, 156) {}
    CONTROL(EquipListItemView, _mcInfo, at());
    CONTROL(PlateButton, _btnUse0, cell::rowButton, {.label = "强化"});
    /* Unlike _btnUse0, it has no label here, so the row must supply one. */
    CONTROL(PlateButton, _btnUse1, at(424, 26, 120, 54), {.tone = Tone::Orange});
};

struct EquipBagListUI : UIPanel {
    using Rows = List<EquipBagRowUI, EquipRow>;

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.装备列表"});
    CONTROL(TabBar, _mcTab, at(70, 96), {.itemWidth = 130});
    CONTROL(Clip, _mcSort, at(990, 90, 54, 54), {.skin = "png.dialog.btn.clip_排序", .rows = 2});
    /* The button has no skin of its own and overlays _mcSort, whose two frames can show the sort
       state. Move the pair together. */
    CONTROL(Button, _btnSort, at(990, 86, 58, 62));
    CONTROL(PlateButton, _btnSellEquip, at(1054, 90, 156, 54), {.label = "一键出售", .tone = Tone::Orange});
    DECOR(Plate, at(56, 148, 1168, 536), {Plate::Well});
    CONTROL(Rows, _mcList, at(78, 160, 1124, 512), {.columns = 2, .rows = 3, .spaceX = 14, .spaceY = 6});
    CONTROL(PageCutView, _mcPage, at(736, 86));
};
