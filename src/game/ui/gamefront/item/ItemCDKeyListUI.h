/*
 * Lays out a popup that lists gift codes under three column headings, one CDKeyRowUI per code with
 * a button to copy it.
 */
#pragma once

#include "game/ui/Kit.h"

struct CDKeyRowUI : UIClip {
    CDKeyRowUI()
        : UIClip(780, 66) {}
    DECOR(Plate, at(0, 0, 780, 66), {Plate::Card});
    CONTROL(Label, _tfName, at(16, 8, 220, 50), {.size = theme::text, .colour = theme::gold, .align = Align::Center});
    CONTROL(Label, _tfCDKey, at(250, 8, 360, 50), {.size = theme::text, .align = Align::Center});
    CONTROL(PlateButton, _btnUse, at(636, 9, 124, 48), {.label = "复制", .tone = Tone::Blue, .size = theme::body});
};

struct ItemCDKeyListUI : UIPanelPop {
    using Codes = List<CDKeyRowUI, QString>;

    DECOR(PopupFrame, at(194, 66, 892, 612), {"png.dialog.txt.奖励列表1"});
    DECOR(Plate, at(230, 122, 820, 442));
    /* The headings match the row's columns once the list's x of 242 is added: 242 + 16 = 258, 242
       + 250 = 492, 242 + 636 = 878. Change both together. */
    DECOR(Heading, at(258, 134, 220, 40), {.text = "奖励类别", .align = Align::Center});
    DECOR(Heading, at(492, 134, 360, 40), {.text = "兑换CDKey", .align = Align::Center});
    DECOR(Heading, at(878, 134, 124, 40), {.text = "操作", .align = Align::Center});
    DECOR(Divider, at(246, 178, 788, 8));
    /* Five rows take 5 * 66 + 4 * 6 = 354 and end at y 548, inside the plate; further codes are
       reached by scrolling. */
    CONTROL(Codes, _mcList, at(242, 194), {.rows = 5, .spaceY = 6, .bar = theme::verticalBar});
    DECOR(PlateButton, at(550, 580).named("ok"), {"png.dialog.txt.确定"});
};
