/*
 * Lays out a popup that shows a hero twice, at the left and at the right, with the attribute
 * changes between them and an item count, a hint and the confirm button along the bottom. It holds
 * placement alone: a CONTROL has a member name through which a panel can fill it, while a DECOR
 * has none and stays as written. Backgrounds are declared before the parts that stand on them.
 */
#pragma once

#include "game/common/group/hero/HeroItemView.h"
#include "game/common/group/item/WrapItemView.h"
#include "game/ui/common/group/hero/HeroParts.h"

struct HeroStageUpUI : UIPanelPop {
    DECOR(PopupFrame, at(56, 76, 1168, 590), {"png.dialog.txt.武神进阶"});

    DECOR(Plate, at(92, 140, 224, 340), {Plate::Well});
    CONTROL(HeroItemView, _mcInfo0, at(139, 158));
    CONTROL(NamePlate, _tfName0, at(114, 300, 180, 42));
    DECOR(Words, at(124, 362, 72, 34), {"png.dialog.txt.品质"});
    CONTROL(Icon, _mcQual0, at(204, 354, 84, 50));
    CONTROL(Label, _tfBreakup0, at(92, 422, 224, 36), {.size = theme::large, .align = Align::Center});

    DECOR(ComparisonUI, at(330, 140, 620, 340));
    CONTROL(AttrChanges, _mcAttruse, at(330, 196), {.rows = 4, .spaceY = 6, .scrolls = false});
    CONTROL(Icon, _mcGrowup0, at(390, 412, 175, 70).scaled(0.8));
    CONTROL(Icon, _mcGrowup1, at(745, 412, 175, 70).scaled(0.8));

    /* Repeats the left column 872 further right (92 + 872 = 964, 139 + 872 = 1011), so a move on
       one side needs the same on the other. */
    DECOR(Plate, at(964, 140, 224, 340), {Plate::Well});
    CONTROL(HeroItemView, _mcInfo1, at(1011, 158));
    CONTROL(NamePlate, _tfName1, at(986, 300, 180, 42));
    DECOR(Words, at(996, 362, 72, 34), {"png.dialog.txt.品质"});
    CONTROL(Icon, _mcQual1, at(1076, 354, 84, 50));
    CONTROL(Label, _tfBreakup1, at(964, 422, 224, 36), {.size = theme::large, .align = Align::Center});

    DECOR(Plate, at(92, 496, 1096, 134), {Plate::Card});
    CONTROL(WrapItemView, mcItem, at(116, 511).scaled(0.8));
    /* Right-aligned to end at 228 + 180 = 408, ten short of the number at 418, so longer text
       grows away from it. */
    CONTROL(Label, _tfHaveItem, at(228, 545, 180, 36), {.size = theme::text, .colour = theme::jade, .align = Align::Right});
    CONTROL(BitmapText, _tfItem0, at(418, 550));
    CONTROL(Label, _tfInfo, at(504, 511, 464, 104), {.align = Align::Center, .wrap = true, .middle = true});
    CONTROL(PlateButton, _btnOk, at(986, 531));
    /* Lies over _btnOk and takes no input, which leaves presses to the button. */
    CONTROL(Words, _mcOK, at(1006, 543, 140, 40).noInput(), {"png.dialog.txt.进阶"});
};
