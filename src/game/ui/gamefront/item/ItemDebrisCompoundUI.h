/*
 * Lays out a popup for turning fragments into a piece of equipment: the fragments and their number
 * on the left card, the result with its attribute on the right. The right card repeats the left
 * one's frame, name and description 470 further right.
 */
#pragma once

#include "game/ui/Kit.h"

struct ItemDebrisCompoundUI : UIPanelPop {
    DECOR(PopupFrame, centredWindow(900, 580), {.title = "png.dialog.txt.equip重铸"});

    DECOR(Plate, at(230, 140, 350, 350), {Plate::Card});
    CONTROL(Heading, _tfName0, at(260, 156, 290, 42), {.size = theme::heading, .align = Align::Center, .plate = theme::nameStrip});
    /* Set 5 inside the frame declared after it, which covers its edge. The fragment badge comes
       last, so it lies over the frame's top left corner. */
    CONTROL(Image, _mcImgInfo, at(265, 215, 120, 120));
    DECOR(Image, at(260, 210, 130, 130), {"png.dialog.默认格子"});
    DECOR(Image, at(260, 210, 75, 62), {"png.dialog.碎片"});
    DECOR(Label, at(410, 236, 140, 34), {.text = "数量", .size = theme::large, .colour = theme::faint, .align = Align::Center});
    CONTROL(Heading, _tfDebrisNum, at(410, 272, 140, 48), {.size = theme::huge, .align = Align::Center});
    CONTROL(Label, _tfDebrisInfo, at(260, 356, 290, 116), {.wrap = true, .leading = 8});

    DECOR(Icon, at(598, 278, 84, 74), {"png.dialog.icon.绿箭头"});

    DECOR(Plate, at(700, 140, 350, 350), {Plate::Card});
    CONTROL(Heading, _tfName1, at(730, 156, 290, 42), {.size = theme::heading, .align = Align::Center, .plate = theme::nameStrip});
    CONTROL(Image, _mcImgInfo1, at(735, 215, 120, 120));
    DECOR(Image, at(730, 210, 130, 130), {"png.dialog.默认格子"});
    DECOR(Words, at(880, 224, 76, 40), {"png.dialog.txt.品质"});
    /* The grade is fixed decoration with no member, so the panel cannot change it for a result of
       another grade. */
    DECOR(Icon, at(964, 218, 44, 52), {"png.dialog.甲"});
    CONTROL(Icon, _imgAttribute, at(884, 284, 44, 44));
    CONTROL(Label, _tfAttribute, at(938, 284, 86, 44), {.size = theme::title, .colour = theme::jade});
    CONTROL(Label, _tfEquipInfo, at(730, 356, 290, 116), {.wrap = true, .leading = 8});

    /* The 10 in this default text is not tied to any rule in code; it has to be kept in step with
       the real number of fragments needed. */
    CONTROL(Label, _tfInfo, at(230, 504, 820, 40), {.text = "每10个碎片可以重铸一件对应的极品装备", .size = theme::large, .align = Align::Center});
    CONTROL(PlateButton, _btnOk, at(550, 560), {.caption = "png.dialog.txt.重铸"});
};
