/*
 * Lays out the settings popup: three cards with check boxes for reminders, sound effects and
 * music, then the account and server buttons, then cancel and save.
 */
#pragma once

#include "game/ui/Kit.h"

struct UserConfigUI : UIPanelPop {
    /* One skin serves the three check boxes, so changing it here restyles them together. */
    static constexpr const char* toggle = "png.dialog.btn.checkbox_设置选择";

    DECOR(PopupFrame, at(320, 86, 640, 570), {.title = "png.dialog.txt.设置", .closable = false});

    /* The cards repeat every 98 pixels, 88 high plus a gap of 10, with the check box 16 below the
       card's top. A fourth would start at 440 and run into the buttons at 452. */
    DECOR(Plate, at(360, 146, 560, 88), {.kind = Plate::Card});
    DECOR(Icon, at(386, 160, 60, 60), {.skin = "png.dialog.icon.提醒"});
    DECOR(Heading, at(470, 168, 240, 44), {.text = "奇遇提醒"});
    CONTROL(CheckBox, _btnNotify, at(766, 162, 128, 56), {.skin = toggle});
    DECOR(Plate, at(360, 244, 560, 88), {.kind = Plate::Card});
    DECOR(Icon, at(386, 258, 60, 60), {.skin = "png.dialog.icon.音效"});
    DECOR(Heading, at(470, 266, 240, 44), {.text = "播放音效"});
    CONTROL(CheckBox, _btnEffect, at(766, 260, 128, 56), {.skin = toggle});
    DECOR(Plate, at(360, 342, 560, 88), {.kind = Plate::Card});
    DECOR(Icon, at(386, 356, 60, 60), {.skin = "png.dialog.icon.喇叭"});
    DECOR(Heading, at(470, 364, 240, 44), {.text = "播放音乐"});
    CONTROL(CheckBox, _btnMusic, at(766, 358, 128, 56), {.skin = toggle});

    CONTROL(Button, _btnLogout, at(420, 452, 180, 64), {.skin = "png.dialog.btn.更换账号"});
    CONTROL(Button, _btnServer, at(680, 452, 180, 64), {.skin = "png.dialog.btn.更换服务器"});
    DECOR(Divider, at(360, 532, 560));
    /* The frame itself is not closable, so this button, known only by its name, is the way out
       without saving. */
    DECOR(PlateButton, at(420, 556).named("close"), {.caption = "png.dialog.txt.取消", .tone = Tone::Orange});
    CONTROL(PlateButton, _btnSave, at(680, 556), {.caption = "png.dialog.txt.保存"});
};
