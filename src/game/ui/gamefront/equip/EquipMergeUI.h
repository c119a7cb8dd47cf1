/*
 * Lays out the smelting screen. The list on the left selects a piece of equipment, whose quality,
 * smelting level and attribute appear at the top right as values before and after. Below are the
 * chosen fragments, the number required and the extra material. The buttons at the bottom clear
 * the choice, add fragments or carry out the smelting.
 */
#pragma once

#include "game/common/group/equip/EquipItemView.h"
#include "game/gamefront/equip/EquipMergeItemView.h"
#include "game/gamefront/equip/EquipMergeListItemView.h"

struct EquipMergeUI : UIPanel {
    using Pieces = List<EquipMergeListItemView, SmeltRow>;
    using Strip = List<EquipMergeItemView, ChosenFragment>;

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.熔炼所"});
    DECOR(Plate, at(56, 96, 332, 588));
    CONTROL(Pieces, _mcList, at(72, 110, 300, 560), {.rows = 4, .spaceY = 6, .selectable = true});

    DECOR(Plate, at(400, 96, 824, 220));
    DECOR(Image, at(420, 101, 210, 210).faded(0.6), {"png.index.btn.外发光"});
    CONTROL(EquipCacheItemView, _mcInfo, at(460, 141));
    DECOR(Words, at(622, 160, 64, 34), {"png.dialog.txt.品质"});
    CONTROL(Words, _mcQual, at(628, 202, 52, 52), {"png.dialog.甲"});
    DECOR(Plate, at(720, 122, 474, 78), {Plate::Card});
    DECOR(Image, at(790, 140, 42, 42), {"png.dialog.icon.熔炼标记"});
    CONTROL(BitmapText, _tfStar0, at(842, 143, 50, 26).scaled(1.4));
    DECOR(Icon, at(940, 141, 48, 40), {"png.dialog.icon.绿箭头"});
    DECOR(Image, at(1036, 140, 42, 42), {"png.dialog.icon.熔炼标记"});
    /* The green glyphs mark the value after smelting; _tfStar0 holds the one before, and _tfNum
       and _tfNum_1 follow the same pattern. */
    CONTROL(BitmapText, _tfStar1, at(1088, 143, 50, 26).scaled(1.4), {glyphs::green});
    DECOR(Plate, at(720, 212, 474, 78), {Plate::Card});
    CONTROL(Icon, _mcType, at(744, 230, 42, 42));
    CONTROL(BitmapText, _tfNum, at(790, 233, 90, 26).scaled(1.4), {.align = Align::Center});
    DECOR(Icon, at(940, 231, 48, 40), {"png.dialog.icon.绿箭头"});
    CONTROL(BitmapText, _tfNum_1, at(1016, 233, 90, 26).scaled(1.4), {glyphs::green, Align::Center});

    DECOR(Plate, at(400, 326, 574, 270));
    DECOR(Words, at(424, 338, 140, 36), {"png.dialog.txt.选择碎片", Align::Left});
    DECOR(Label, at(716, 338, 176, 36), {.text = "需要消耗碎片：", .size = theme::text, .align = Align::Right});
    CONTROL(BitmapText, _tfPieceNum, at(896, 340, 50, 26).scaled(1.2));
    DECOR(Divider, at(416, 378, 542, 8));
    /* Three slots of 160, the width in EquipMergeItemUI, with two gaps of 20 fill the 520 exactly.
       The height leaves 192 - 166 = 26 for the horizontal bar. keepEmpty is set so that unfilled
       slots stay in the strip. */
    CONTROL(Strip, _mcPiece, at(427, 394, 520, 192), {.columns = 3, .rows = 1, .spaceX = 20, .horizontal = true, .bar = theme::horizontalBar, .keepEmpty = true});
    DECOR(Plate, at(984, 326, 240, 270));
    DECOR(Words, at(1024, 338, 160, 36), {"png.dialog.txt.熔炼材料"});
    DECOR(Divider, at(1000, 378, 208, 8));
    CONTROL(EveryItemView, _mcMaterial, at(1039, 420));

    CONTROL(PlateButton, _btnClear, at(492, 612), {.label = "清除已选", .tone = Tone::Blue});
    CONTROL(PlateButton, _btnAdd, at(702, 612), {.label = "添加碎片"});
    CONTROL(PlateButton, _btnUpgrade, at(1014, 612), {.caption = "png.dialog.txt.熔炼", .tone = Tone::Orange});
};
