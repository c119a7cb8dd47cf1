/*
 * Lays out the preview of a hero's breakthrough. The left well shows the hero with its quality and
 * the number of awakenings so far, and the right side compares attributes and potential before and
 * after. The strip below sets the souls owned against the souls it takes, next to the confirm
 * button.
 */
#pragma once

#include "game/common/group/hero/HeroItemView.h"
#include "game/ui/common/group/hero/HeroParts.h"

struct HeroSoulBreakUpUI : UIPanelPop {
    DECOR(PopupFrame, centredWindow(960, 530), {"png.dialog.txt.突破预览"});

    DECOR(Plate, at(196, 170, 250, 320), {Plate::Well});
    CONTROL(HeroItemView, _mcInfo, at(256, 188));
    CONTROL(NamePlate, _tfName, at(226, 330, 190, 42));
    DECOR(Words, at(240, 388, 72, 34), {"png.dialog.txt.品质"});
    CONTROL(Icon, _mcQual, at(320, 380, 84, 50));
    DECOR(Label, at(240, 440, 120, 34), {.text = "已觉醒次数"});
    CONTROL(BitmapText, _tfTimes, at(368, 444));

    DECOR(ComparisonUI, at(464, 170, 620, 320));
    /* Lies over the comparison's backing, 56 below its top, and ends above the potential line at
       438; a fifth row would run into that line. */
    CONTROL(AttrChanges, _mcAttruse, at(464, 226), {.rows = 4, .spaceY = 6, .scrolls = false});
    DECOR(Heading, at(510, 438, 90, 38), {.text = "潜力："});
    CONTROL(BitmapText, _tfHidd0, at(596, 444));
    /* The right half repeats the left one moved by 354: 510 to 864 for the word and 596 to 950 for
       the number. */
    DECOR(Heading, at(864, 438, 90, 38), {.text = "潜力："});
    CONTROL(BitmapText, _tfHidd1, at(950, 444));

    DECOR(Plate, at(196, 506, 888, 92), {Plate::Card});
    DECOR(Icon, at(222, 524, 56, 56), {"png.dialog.英雄魂"});
    DECOR(Label, at(292, 534, 160, 36), {.text = "拥有魂魄数量", .size = theme::large, .colour = theme::jade});
    CONTROL(BitmapText, _tfItem0, at(462, 539));
    DECOR(Label, at(580, 534, 160, 36), {.text = "消耗魂魄数量", .size = theme::large, .colour = theme::jade});
    CONTROL(BitmapText, _tfItem1, at(750, 539));
    CONTROL(PlateButton, _btnOk, at(884, 520));
    /* Lies on top of _btnOk as its caption, so it takes no input; otherwise it would catch presses
       meant for the button. */
    CONTROL(Words, _mcOK, at(904, 532, 140, 40).noInput(), {"png.dialog.txt.突破_btn"});
};
