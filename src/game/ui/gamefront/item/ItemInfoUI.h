/*
 * Lays out a smaller popup with an item's picture, name and description, without a list of
 * contents.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"

struct ItemInfoUI : UIPanelPop {
    DECOR(PopupFrame, at(290, 190, 700, 340), {"png.dialog.txt.物品信息"});
    /* Shares its centre, (420, 346), with a 130 wide item view at (355, 281), so the glow
       surrounds it evenly. */
    DECOR(Image, at(310, 236, 220, 220).faded(0.55), {"png.index.btn.外发光"});
    CONTROL(EveryItemView, _mcInfo, at(355, 281).noInput());
    CONTROL(Heading, _tfName, at(326, 436, 188, 44), {.align = Align::Center, .plate = theme::nameStrip, .padding = 12});
    DECOR(Plate, at(530, 250, 424, 240));
    DECOR(Words, at(554, 264, 120, 34), {"png.dialog.txt.简介", Align::Left});
    DECOR(Divider, at(546, 302, 392, 8));
    CONTROL(Label, _tfDesc, at(554, 320, 376, 154), {.size = theme::text, .wrap = true, .leading = 8});
};
