/*
 * Lays out a popup with the hero, its attributes and the current potential and pill counts on the
 * left, and a choice of training modes on the right. Each mode is a TrainingModeUI row in a
 * selectable list, and the button below acts for the whole panel. The two wells leave 36 free on
 * either side of the 940 wide window.
 */
#pragma once

#include "game/common/group/hero/HeroItemView.h"
#include "game/ui/common/group/hero/HeroListItemUI.h"
#include "game/ui/common/group/hero/HeroParts.h"

struct TrainingModeUI : UIClip {
    TrainingModeUI()
        : UIClip(390, 92) {}

    DECOR(Plate, at(0, 0, 390, 92), {Plate::Card});
    // Centred in the row's height: 18 + 56 + 18 = 92. The skin holds two states, as a checkbox
    // needs.
    CONTROL(Button, _btn, at(18, 18, 56, 56), {.skin = "png.dialog.btn.checkbox", .states = 2});
    CONTROL(Heading, _name, at(88, 0, 170, 92), {.size = theme::heading});
    CONTROL(Icon, _icon, at(268, 26, 50, 40), {"png.dialog.icon.元宝"});
    CONTROL(BitmapText, _m2, at(324, 33));
};

struct HeroUpgradeUI : UIPanelPop {
    using Attributes = List<HeroAttrCellUI, Ref<AttrHeroVO>>;
    using Modes = List<TrainingModeUI, Ref<HeroTrainingVO>>;

    DECOR(PopupFrame, centredWindow(940, 610), {"png.dialog.txt.试练"});
    // The cost of 5 is part of this fixed text, so a change of the real cost must be made here as
    // well.
    DECOR(Label, at(206, 120, 868, 40), {.text = "将武将潜力激发出来，每次消耗5颗仙丹", .size = theme::large, .align = Align::Center});

    DECOR(Plate, at(206, 172, 430, 386), {Plate::Well});
    CONTROL(HeroItemView, _mcInfo, at(236, 194));
    CONTROL(NamePlate, _tfName, at(392, 204, 214, 46), {.plate = cell::namePlate});
    DECOR(Words, at(410, 274, 76, 36), {"png.dialog.txt.品质"});
    CONTROL(Icon, _mcType, at(500, 264, 90, 56));
    // Two by two without scrolling, so there is room for four attributes and no more.
    CONTROL(Attributes, _mcAttruse, at(230, 348), {.columns = 2, .rows = 2, .spaceX = 12, .spaceY = 12, .cellScale = 1.4, .scrolls = false});
    DECOR(Divider, at(226, 478, 390));
    // One above the other at the left, clear of the tutorial's bubble beside the training button.
    DECOR(Heading, at(222, 482, 90, 36), {.text = "潜力："});
    CONTROL(BitmapText, _tfPot, at(306, 487));
    DECOR(Heading, at(222, 520, 90, 36), {.text = "仙丹："});
    CONTROL(BitmapText, _tfItem, at(306, 525));

    DECOR(Plate, at(650, 172, 424, 386), {Plate::Well});
    DECOR(Words, at(650, 188, 424, 40), {"png.dialog.txt.选择试练方式"});
    // Three rows take 3 * 92 + 2 * 10 = 296 and end at y 540, inside the well's 558. A fourth
    // would end at 642, and the list does not scroll.
    CONTROL(Modes, _mcSelect, at(672, 244), {.rows = 3, .spaceY = 10, .scrolls = false, .selectable = true});

    CONTROL(PlateButton, _btnUpgrade, at(550, 574), {"png.dialog.txt.试练_btn"});
};
