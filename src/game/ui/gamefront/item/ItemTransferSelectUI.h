/*
 * Lays out a popup in which one of several item cards is picked from a grid and then confirmed
 * with a button. Each card stacks a picture, an amount, a name and a description under a highlight
 * that covers the whole card.
 */
#pragma once

#include "game/ui/Kit.h"

struct PillChoiceUI : UIClip {
    PillChoiceUI()
        : UIClip(430, 156) {}
    DECOR(Plate, at(0, 0, 430, 156), {Plate::Card});
    CONTROL(Image, _mcPic, at(18, 18, 120, 120));
    DECOR(Image, at(13, 13, 130, 130), {"png.dialog.默认格子"});
    CONTROL(BitmapText, _tfAmount, at(24, 110, 110), {.align = Align::Right});
    CONTROL(Heading, _tfName, at(152, 16, 262, 42), {.size = theme::name, .plate = theme::nameStrip, .padding = 14});
    CONTROL(Label, _tfDesc, at(156, 68, 256, 76), {.wrap = true});
    CONTROL(Plate, selectBox, at(0, 0, 430, 156), {Plate::Highlight});
};

struct ItemTransferSelectUI : UIPanelPop {
    using Pills = List<PillChoiceUI, Ref<ItemTransferVO>>;

    DECOR(PopupFrame, centredWindow(980, 540), {.title = "png.dialog.txt.选择经验丹"});
    DECOR(Plate, at(188, 164, 904, 356), {Plate::Well});
    /* Two cards across take 2 × 430 + 12 = 872, leaving 16 at each side of the 904-wide well. */
    CONTROL(Pills, _mcList, at(204, 180), {.columns = 2, .rows = 2, .spaceX = 12, .spaceY = 12, .scrolls = false, .selectable = true});
    CONTROL(PlateButton, _btnOk, at(550, 540), {.caption = "png.dialog.txt.确定"});
};
