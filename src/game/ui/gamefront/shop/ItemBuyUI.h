/*
 * Lays out a purchase popup in which a quantity is typed or stepped with the minus and plus
 * buttons, and the total price is shown below it.
 */
#pragma once

#include "game/ui/Kit.h"

struct ItemBuyUI : UIPanelPop {
    DECOR(PopupFrame, centredWindow(640, 420), {.title = "png.dialog.txt.购买提示", .closable = false});
    CONTROL(Label, _tfInfo, at(360, 226, 560, 44), {.size = theme::large, .align = Align::Center});
    CONTROL(PlateButton, _btnLess, at(456, 292, 84, 60), {.label = "－", .tone = Tone::Blue, .size = theme::big});
    /* Digits alone can be typed, so no sign or decimal point gets in. An empty box, a zero or a
       very long number is still possible, and the code reading the text has to handle them. */
    CONTROL(InputBox, _tfNum, at(552, 294, 176, 56), {.size = theme::title, .align = Align::Center, .restrict = "0-9"});
    CONTROL(PlateButton, _btnAdd, at(740, 292, 84, 60), {.label = "＋", .tone = Tone::Blue, .size = theme::big});
    DECOR(Label, at(500, 380, 110, 44), {.text = "总价：", .size = theme::large, .align = Align::Right});
    DECOR(Icon, at(614, 382, 52, 40), {"png.dialog.icon.元宝"});
    CONTROL(Heading, _tfCost, at(676, 380, 200, 44), {.size = theme::title});
    DECOR(PlateButton, at(420, 470).named("cancel"), {.caption = "png.dialog.txt.取消", .tone = Tone::Orange});
    CONTROL(PlateButton, _btnBuy, at(680, 470), {.caption = "png.dialog.txt.确定"});
};
