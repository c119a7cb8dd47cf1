/*
 * Lays out the bulk-sale popup: the equipment type on the left, the qualities to sell on the
 * right, and a confirm button. The quality rows come from SortGradeUI and carry no tick of their
 * own; four separate ticks are laid over them.
 */
#pragma once

#include "game/ui/gamefront/item/SortItemUI.h"

struct SellItemViewUI : UIPanelPop {
    using Grades = List<SortGradeUI, Ref<EquipQualityVO>>;

    DECOR(PopupFrame, at(300, 90, 680, 550), {"png.dialog.txt.一键出售"});
    DECOR(Plate, at(340, 150, 280, 330));
    DECOR(Plate, at(630, 150, 310, 330));
    DECOR(Heading, at(352, 162, 256, 44), {.text = "出售装备类型", .align = Align::Center, .plate = theme::nameStrip});
    DECOR(Heading, at(642, 162, 286, 44), {.text = "选择出售的装备品质", .align = Align::Center, .plate = theme::nameStrip});
    CONTROL(Tick, _mcSelect, at(420, 227, 44, 44).noInput(), {.selected = true});
    CONTROL(Label, _tfTypeName, at(476, 227, 120, 44), {.size = theme::large});
    CONTROL(Icon, _mcTypePic, at(400, 296, 160, 160));
    CONTROL(Grades, _mcList, at(690, 218).noInput(), {.rows = 4, .scrolls = false});
    /* Each tick stands 9 below the top of its row: 218 + 9 = 227, then steps of 62, the row
       height. */
    CONTROL(Tick, _mcType0, at(735, 227, 44, 44));
    CONTROL(Tick, _mcType1, at(735, 289, 44, 44));
    CONTROL(Tick, _mcType2, at(735, 351, 44, 44));
    CONTROL(Tick, _mcType3, at(735, 413, 44, 44));
    DECOR(Label, at(340, 490, 600, 36), {.text = "甲级和已穿戴的装备不会被出售", .colour = theme::red, .align = Align::Center});
    CONTROL(PlateButton, _btnOk, at(550, 538), {"png.dialog.txt.确定"});
};
