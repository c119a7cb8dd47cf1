/*
 * Lays out a popup for choosing a hero's soul: tabs at the left, a selectable grid of SoulChoiceUI
 * cells and two buttons.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"

struct SoulChoiceUI : UIClip {
    SoulChoiceUI()
        : UIClip(130, 176) {}
    CONTROL(EveryItemView, _mcItem, at());
    CONTROL(Tick, selectBox, at(44, 134, 42, 42));

    /* Passes the soul on to the item view and leaves selectBox alone, so the tick has to be set
       separately. */
    void setDataSource(const Ref<ItemSoulVO>& soul) { _mcItem.setDataSource(soul); }
};

struct ItemHeroUI : UIPanelPop {
    using Souls = List<SoulChoiceUI, Ref<ItemSoulVO>>;

    DECOR(PopupFrame, centredWindow(900, 600), {.title = "png.dialog.txt.选择武将魂魄"});
    CONTROL(TabBar, _mcType, at(226, 140), {.vertical = true, .itemWidth = 150, .itemHeight = 60});
    DECOR(Plate, at(376, 132, 678, 420), {Plate::Well});
    /* Four columns take 4 * 130 + 3 * 32 = 616, leaving 31 on both sides of the well. */
    CONTROL(Souls, _mcList, at(407, 152), {.columns = 4, .rows = 2, .spaceX = 32, .spaceY = 24, .selectable = true});
    CONTROL(PlateButton, _mcCancel, at(430, 572).named("cancel"), {.caption = "png.dialog.txt.取消", .tone = Tone::Orange});
    CONTROL(PlateButton, _btnOk, at(670, 572), {.caption = "png.dialog.txt.确定"});
};
