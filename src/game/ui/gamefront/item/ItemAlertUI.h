/*
 * Lays out a popup that announces obtained items in a grid of ObtainedCellUI, each with a picture
 * and a name. Title and button words are set by the panel, so the same layout serves different
 * messages, with or without a cancel button.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"
#include "routes/item.h"

struct ObtainedCellUI : UIClip {
    ObtainedCellUI()
        : UIClip(340, 150) {}
    DECOR(Plate, at(0, 0, 340, 150), {Plate::Card});
    CONTROL(EveryItemView, _mcInfo, at(12, 10));
    CONTROL(Heading, _tfName, at(156, 16, 172, 118), {.size = theme::name, .leading = 10});
};

struct ItemAlertUI : UIPanelPop {
    using Items = List<ObtainedCellUI, ObtainedItem>;

    DECOR(PopupFrame, at(246, 104, 788, 520), {.closable = false});
    DECOR(Image, centredAt(640, 112, 400, 72), {"png.dialog.标题背景"});
    CONTROL(Words, _mcText, centredAt(640, 112, 250, 42));
    CONTROL(Plate, _mcWell, at(282, 164, 716, 336));
    CONTROL(Image, _mcRays, centredAt(640, 332, 680, 330).faded(0.45), {"png.index.btn.外发光"});
    /* Two by two cells take 688 by 308, which leaves 14 on every side of _mcWell. */
    CONTROL(Items, _mcItems, at(296, 178), {.columns = 2, .rows = 2, .spaceX = 8, .spaceY = 8, .centred = true});
    CONTROL(Image, _mcRight, at(936, 504, 48, 42).aboutCentre(), {"png.dialog.icon.绿箭头"});
    /* The button inside has no member; it is reached by its name "cancel", and this box shows or
       hides it. */
    CONTROL(Box, _mcCancel, at(420, 524));
    DECOR(PlateButton, at().in(_mcCancel).named("cancel"), {.caption = "png.dialog.txt.取消", .tone = Tone::Orange});
    /* Placed to stand alone in the middle. It overlaps the cancel button here, so it must move
       right when both are shown. */
    CONTROL(PlateButton, _btnOk, at(550, 524));
    CONTROL(Words, _mcBtnText, at(20, 13, 140, 36).in(_btnOk));
};
