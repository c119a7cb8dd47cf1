/*
 * Lays out the gift code page: a portrait on the left, and a key box with its confirm button on
 * the right. It is a clip rather than a panel, so the coordinates are relative to wherever its
 * host places it.
 */
#pragma once

#include "game/ui/common/group/RewardParts.h"

struct GiftInfoUI : UIClip {
    DECOR(Plate, at(0, 0, 914, 590), {Plate::Card});
    DECOR(Portrait, at(6, 70, 340, 450), {"hero_23"});
    DECOR(Words, at(480, 30, 280, 60), {"png.dialog.txt.礼包兑换"});
    DECOR(Divider, at(360, 100, 520));
    DECOR(Icon, at(380, 128, 120, 120), {"png.dialog.icon.礼盒"});
    DECOR(Label, at(520, 128, 360, 120), {.text = "输入正确的礼包KEY\n就可以获得丰富礼品哦", .size = theme::name, .wrap = true, .middle = true, .leading = 10});
    DECOR(Plate, at(350, 268, 540, 200), {Plate::Well});
    DECOR(Heading, at(366, 294, 156, 56), {.text = "礼包 KEY：", .align = Align::Right});
    CONTROL(InputBox, _tfKey, at(526, 294, 340, 56), {.hint = "请输入正确的礼包KEY", .size = theme::text});
    CONTROL(PlateButton, _btnOk, at(520, 376, 200, 68), {.caption = "png.dialog.txt.确定"});
    DECOR(Label, at(350, 484, 540, 36), {.text = "加入VIP讨论群获取更多礼包：", .align = Align::Center});
    /* No text is set here; the group number has to be supplied at run time. */
    CONTROL(Label, _tfQQ, at(350, 522, 540, 40), {.size = theme::large, .colour = theme::sky, .align = Align::Center});
};
