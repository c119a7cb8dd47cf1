/*
 * Lays out the popup for choosing a hero: a filter and a sort button above a two-column grid of
 * heroes, with a page control. A row is picked through its button, as the hero's details in it
 * take no input.
 */
#pragma once

#include "core/utils/Rows.h"
#include "game/common/component/PageCutView.h"
#include "game/common/group/hero/HeroListItemView.h"

struct HeroPickRowUI : UIClip {
    HeroPickRowUI()
        : UIClip(555, 156) {}

    CONTROL(HeroListItemView, _mcInfo, at().noInput());
    CONTROL(PlateButton, _btnUse, cell::rowButton);
};

struct HeroListTempUI : UIPanelPop {
    using Heroes = List<HeroPickRowUI, HeroRow>;

    DECOR(PopupFrame, at(36, 44, 1208, 664), {"png.dialog.txt.选择武将"});
    DECOR(Heading, at(84, 96, 300, 48), {.text = "麾下武将", .size = theme::title});
    CONTROL(Button, _btnSelect, at(990, 95, 140, 50), {"png.dialog.btn.筛选"});
    CONTROL(Clip, _clipPiace, at(1142, 92, 56, 56), {.skin = "png.dialog.btn.clip_排序", .rows = 2});
    /* Lies exactly over _clipPiace: the clip shows one of two frames for the sorting, and this
       button, which has no skin, takes the press. */
    CONTROL(Button, _btnPiace, at(1142, 92, 56, 56));
    DECOR(Plate, at(68, 154, 1144, 522), {Plate::Well});
    /* Two columns take 2 × 555 + 12 = 1122 and three rows 3 × 156 + 2 × 16 = 500, which leaves 11
       on all sides of the plate. */
    CONTROL(Heroes, _mcItem, at(79, 165), {.columns = 2, .rows = 3, .spaceX = 12, .spaceY = 16});
    CONTROL(PageCutView, _mcPage, at(513, 622));
};
