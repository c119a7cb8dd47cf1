/*
 * Lays out the popup for adding smelting fragments, with the number still needed shown above the
 * paged grid.
 */
#pragma once

#include "game/common/component/PageCutView.h"
#include "game/common/group/item/WrapListItemView.h"

struct FragmentRowUI : UIClip {
    FragmentRowUI()
        : UIClip(555, 156) {}
    CONTROL(WrapListItemView, _mcInfo, at());
    CONTROL(PlateButton, _btnUse, cell::rowButton, {.label = "添加"});
};

struct EquipMergeSelectUI : UIPanelPop {
    using Rows = List<FragmentRowUI, Ref<ZitemVO>>;

    DECOR(PopupFrame, at(20, 42, 1240, 670), {"png.dialog.txt.道具列表"});
    DECOR(Plate, at(76, 94, 290, 46), {Plate::Strip});
    CONTROL(Label, _tfDesc, at(96, 99, 190, 36), {.text = "还需要碎片数：", .size = theme::large, .colour = theme::gold});
    CONTROL(BitmapText, _tfPieceNum, at(290, 101, 50, 26).scaled(1.2));
    DECOR(Plate, at(56, 148, 1168, 536), {Plate::Well});
    /* Two 555-wide rows and a gap of 14 fill the width of 1124; three rows need 3 * 156 + 2 * 6 =
       480 of the 512 height. */
    CONTROL(Rows, _mcList, at(78, 160, 1124, 512), {.columns = 2, .rows = 3, .spaceX = 14, .spaceY = 6});
    CONTROL(PageCutView, _mcPage, at(513, 86));
};
