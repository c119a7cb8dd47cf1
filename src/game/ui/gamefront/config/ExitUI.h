/*
 * Lays out the exit prompt, which lists things still to do before the player leaves. Each Reminder
 * pairs a text with a dialog record and fills one ReminderUI row. Besides leaving or cancelling,
 * the player can switch account or server.
 */
#pragma once

#include "db/RecordTypes.h"
#include "game/ui/Kit.h"

/// Something that the player could still do today.
struct Reminder {
    QString message;
    Ref<DialogVO> target;
};

struct ReminderUI : UIClip {
    ReminderUI()
        : UIClip(560, 70) {}

    DECOR(Plate, at(0, 0, 560, 70), {.kind = Plate::Card});
    CONTROL(Label, _tfDesc, at(24, 15, 390, 40));
    CONTROL(PlateButton, _btnGo, at(424, 10, 120, 50), {.caption = "png.dialog.txt.前往", .tone = Tone::Orange});
};

struct ExitUI : UIPanelPop {
    using Reminders = List<ReminderUI, Reminder>;

    DECOR(PopupFrame, at(160, 60, 960, 624), {.title = "png.dialog.txt.退出游戏"});
    DECOR(Icon, at(160, 130, 340, 440), {.skin = "png.dialog.icon.hero_108_pic"});
    DECOR(Words, at(480, 114, 604, 36), {.skin = "png.dialog.txt.退出提示"});
    DECOR(Plate, at(480, 162, 604, 394));
    // Five rows fill the height exactly, 5 * 70 + 4 * 5 = 370, so a sixth needs the bar. The width
    // leaves 582 - 560 = 22 beside the rows for it.
    CONTROL(Reminders, _mcList, at(492, 174, 582, 370), {.rows = 5, .spaceY = 5, .bar = theme::verticalBar});

    CONTROL(Button, _btnLogout, at(212, 582, 180, 64), {.skin = "png.dialog.btn.更换账号"});
    CONTROL(Button, _btnServer, at(412, 582, 180, 64), {.skin = "png.dialog.btn.更换服务器"});
    DECOR(PlateButton, at(688, 582).named("cancel"), {.caption = "png.dialog.txt.取消"});
    DECOR(PlateButton, at(888, 582).named("ok"), {.caption = "png.dialog.txt.退出游戏_", .tone = Tone::Red});
};
