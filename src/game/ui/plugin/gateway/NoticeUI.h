/*
 * Lays out the notice popup, with a title plate standing 28 above the frame's top edge.
 */
#pragma once

#include "game/ui/Kit.h"

struct NoticeUI : UIPanelPop {
    DECOR(PopupFrame, at(250, 90, 780, 560), {.closable = false});
    DECOR(Image, at(440, 62, 400, 72), {.skin = "png.dialog.icon.标题"});
    DECOR(Words, at(515, 77, 250, 42), {"png.dialog.txt.公告_1"});
    DECOR(Plate, at(290, 150, 700, 390), {Plate::Well});
    /* The text is read as markup, and the player can scroll it but not edit it. */
    CONTROL(TextArea, _tfNotice, at(300, 160, 680, 370), {.size = theme::text, .readOnly = true, .markup = true, .leading = 12, .bar = theme::verticalBar});
    DECOR(PlateButton, at(540, 556, 200, 64).named("ok"), {.caption = "png.dialog.txt.进入奇遇"});
};
