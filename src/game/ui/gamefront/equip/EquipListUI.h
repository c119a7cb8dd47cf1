/*
 * Lays out a popup for choosing a piece of equipment, with filter, sort and paging controls above
 * a two-column grid.
 */
#pragma once

#include "game/common/component/PageCutView.h"
#include "game/common/group/equip/EquipListItemView.h"

struct EquipRowUI : UIClip {
    EquipRowUI()
        : UIClip(555, 156) {}
    CONTROL(EquipListItemView, _mcInfo, at());
    CONTROL(PlateButton, _btnUse, cell::rowButton);
};

struct EquipListUI : UIPanelPop {
    using Rows = List<EquipRowUI, EquipRow>;

    DECOR(PopupFrame, at(20, 42, 1240, 670), {"png.dialog.txt.选择装备"});
    CONTROL(Button, _btnSelect, at(76, 88, 152, 54), {"png.dialog.btn.筛选"});
    CONTROL(Clip, _clipPiace, at(240, 88, 54, 54), {.skin = "png.dialog.btn.clip_排序", .rows = 2});
    /* This skinless button surrounds the sort picture with a margin of 4 on each side, so both
       share the centre (267, 115). */
    CONTROL(Button, _btnPiace, at(236, 84, 62, 62));
    DECOR(Plate, at(56, 148, 1168, 536), {Plate::Well});
    CONTROL(Rows, _mcItem, at(78, 160, 1124, 512), {.columns = 2, .rows = 3, .spaceX = 14, .spaceY = 6});
    CONTROL(PageCutView, _mcPage, at(513, 86));
};
