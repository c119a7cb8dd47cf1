/*
 * Lays out a list card with an item cell on the left and its name and description beside it; both
 * texts end at x 420, leaving 135 free.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"

struct WrapListItemUI : UIClip {
    WrapListItemUI()
        : UIClip(555, 156) {}
    CONTROL(Plate, _mcFloor, at(0, 0, 555, 156), {Plate::Card});
    CONTROL(EveryItemView, _mcItem, at(13, 13));
    CONTROL(Label, _tfName, at(150, 16, 270, 42), {.size = theme::heading, .colour = theme::gold, .brush = true, .plate = theme::nameStrip, .padding = 14});
    CONTROL(Label, _tfDesc, at(154, 70, 266, 72), {.size = theme::body, .wrap = true, .leading = 6});
};
