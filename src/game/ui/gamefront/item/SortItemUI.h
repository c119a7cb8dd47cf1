/*
 * Lays out a filter popup in three columns: card type, quality and sort order. SortGradeUI draws
 * one quality row, a word picture above a dividing line, and the sale popup uses it too, so a
 * change of its size moves both.
 */
#pragma once

#include "db/RecordTypes.h"
#include "game/ui/Kit.h"

struct SortGradeUI : UIClip {
    SortGradeUI()
        : UIClip(190, 62) {}
    CONTROL(Words, _mcType, at(100, 7, 48, 46));
    CONTROL(Divider, _mcLine, at(0, 57, 190, 8));
};

struct SortItemUI : UIPanelPop {
    using Grades = List<SortGradeUI, Ref<EquipQualityVO>>;

    DECOR(PopupFrame, at(260, 110, 760, 510), {"png.dialog.txt.筛选 "});
    DECOR(Plate, at(300, 170, 220, 330));
    DECOR(Plate, at(530, 170, 220, 330));
    DECOR(Plate, at(760, 170, 220, 330));
    DECOR(Heading, at(312, 182, 196, 44), {.text = "卡牌类别", .align = Align::Center, .plate = theme::nameStrip});
    DECOR(Heading, at(542, 182, 196, 44), {.text = "品质", .align = Align::Center, .plate = theme::nameStrip});
    DECOR(Heading, at(772, 182, 196, 44), {.text = "排序", .align = Align::Center, .plate = theme::nameStrip});
    CONTROL(Tick, _mcSelect, at(336, 247, 44, 44).noInput(), {.selected = true});
    CONTROL(Label, _tfTypeName, at(390, 247, 120, 44));
    CONTROL(Grades, _mcList, at(545, 238).noInput(), {.rows = 4, .scrolls = false});
    /* The ticks are siblings of the list, not parts of its rows. They follow the row height of 62
       by hand: 247, 309, 371, 433. The list takes no input, so presses are left to them. */
    CONTROL(Tick, _mcType0, at(590, 247, 44, 44));
    CONTROL(Tick, _mcType1, at(590, 309, 44, 44));
    CONTROL(Tick, _mcType2, at(590, 371, 44, 44));
    CONTROL(Tick, _mcType3, at(590, 433, 44, 44));
    CONTROL(Tick, _mcSortDown, at(804, 247, 160, 44), {"品质降"});
    CONTROL(Tick, _mcSortUp, at(804, 309, 160, 44), {"品质升"});
    CONTROL(PlateButton, _btnOk, at(550, 520), {"png.dialog.txt.确定"});
};
