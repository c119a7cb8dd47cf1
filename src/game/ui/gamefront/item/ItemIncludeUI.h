/*
 * Lays out a popup that describes an item and, on a lower plate, shows what it contains.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"

struct ItemIncludeUI : UIPanelPop {
    using Contents = List<EveryItemView, Ref<RewardRow>>;

    DECOR(PopupFrame, at(250, 110, 780, 510), {"png.dialog.txt.物品信息"});
    CONTROL(EveryItemView, _mcInfo, at(315, 174).noInput());
    CONTROL(Heading, _tfName, at(286, 310, 188, 42), {.align = Align::Center, .plate = theme::nameStrip, .padding = 12});
    DECOR(Plate, at(490, 170, 504, 184));
    DECOR(Words, at(514, 184, 120, 34), {"png.dialog.txt.简介", Align::Left});
    DECOR(Divider, at(506, 222, 472, 8));
    CONTROL(Label, _tfDesc, at(514, 238, 456, 104), {.size = theme::text, .wrap = true, .leading = 8});
    CONTROL(Plate, _mcBg, at(286, 368, 708, 214));
    DECOR(Words, at(540, 382, 200, 36), {"png.dialog.txt.礼包信息"});
    /* Five cells of 130 with gaps of 5 take 670, leaving 19 at each side of _mcBg. The list does
       not scroll, so it has no room for a sixth. */
    CONTROL(Contents, _mcList, at(305, 432), {.columns = 5, .rows = 1, .spaceX = 5, .scrolls = false, .centred = true});
};
