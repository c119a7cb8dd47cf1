/*
 * Lays out a list row for a piece of equipment: its cell at the left, name and main value on top,
 * details below, and who wears it at the right.
 */
#pragma once

#include "game/common/group/equip/EquipAttrView.h"
#include "game/common/group/equip/EquipItemView.h"

struct EquipListItemUI : UIClip {
    using Specials = List<EquipAttrView, SpecialValue>;

    EquipListItemUI()
        : UIClip(555, 156) {}
    DECOR(Plate, at(0, 0, 555, 156), {Plate::Card});
    /* The cell of 130 fits the row's height with equal margins: 13 + 130 + 13 = 156. */
    CONTROL(EquipCacheItemView, _mcItem, at(13, 13));
    CONTROL(Label, _tfName, at(150, 18, 170, 42), {.size = theme::large, .colour = theme::gold, .align = Align::Center, .brush = true, .plate = theme::nameStrip, .padding = 10});
    CONTROL(Icon, _mcIcon, at(324, 22, 34, 34), {"png.dialog.icon.攻击"});
    CONTROL(BitmapText, _tfAtt, at(360, 26, 80, 26), {.spaceX = -1});
    CONTROL(Label, _tfDesc, at(154, 78, 266, 56), {.wrap = true, .leading = 2});
    /* Two columns of 132 make 264, about the width of _tfDesc, and two rows reach from y 60 to
       132. The list thus overlaps that text, and a view should fill one of them. */
    CONTROL(Specials, _mcAttrs, at(154, 60).noInput(), {.columns = 2, .rows = 2, .scrolls = false});
    CONTROL(Icon, _mcUse, at(440, 8, 92, 54), {"png.dialog.txt.已装备"});
    CONTROL(Label, _tfHeroUse, at(424, 60, 120, 26), {.colour = theme::sky, .align = Align::Center});
    CONTROL(Label, _tfTime, at(154, 122, 266, 24), {.size = theme::caption, .colour = theme::red});
};
