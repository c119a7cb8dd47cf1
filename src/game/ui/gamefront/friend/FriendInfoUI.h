/*
 * Lays out the social screen, whose three tabs cover friends, strangers and battle reports.
 * Everything for talking, from the contact list to the message box, sits in one box, while the
 * report list stands outside it over the same area. Showing one and hiding the other therefore
 * switches the whole screen.
 */
#pragma once

#include "game/gamefront/friend/Mail.h"
#include "game/gamefront/friend/PlayerRow.h"

struct ContactUI : PlayerRow {
    ContactUI()
        : PlayerRow(380, 168) {}

    /* Covers the player's head: 27 is 168 / 2 - 57, the top that PlayerRowUI works out for a row
       of this height. */
    CONTROL(Button, _btnuse, at(16, 27, 114, 114));
    /* A decoration has no member, so the name is what the highlight can be reached by. */
    DECOR(Plate, at(0, 0, 380, 168).named("selectBox"), {.kind = Plate::Highlight});
};

struct ReportUI : UIClip {
    ReportUI()
        : UIClip(584, 168) {}

    DECOR(Plate, at(0, 0, 584, 168), {.kind = Plate::Card});
    DECOR(Clip, at(16, 16, 190, 44), {.skin = "png.dialog.卷标", .rows = 2});
    CONTROL(Heading, _tfReportType, at(30, 20, 146, 36));
    CONTROL(Label, _tfTimes, at(380, 22, 180, 32), {.size = theme::small, .colour = theme::faint, .align = Align::Right});
    CONTROL(Label, _tfReportMsg, at(26, 70, 380, 84), {.wrap = true, .middle = true, .markup = true, .leading = 8});
    CONTROL(PlateButton, _btnPlayBack, at(422, 84, 140, 58), {.label = "回放", .tone = Tone::Orange});
};

struct FriendInfoUI : UIPanel {
    using Contacts = List<ContactUI, Contact>;
    using Reports = List<ReportUI, Ref<ReportVO>>;

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.社交信息"});
    CONTROL(TabBar, _mcTab, at(50, 98), {.labels = {"好友", "陌生人", "战报"}});
    CONTROL(Button, _btnAddFirend, at(902, 96, 158, 56), {.skin = "png.dialog.btn.搜索"});

    /* The box sits at the origin, so positions inside it read as positions on the panel. Moving
       the box would shift them all. */
    CONTROL(Box, _mcTalk, at());
    CONTROL(Button, _btnFriend, at(1072, 96, 158, 56).in(_mcTalk));
    DECOR(Plate, at(50, 164, 380, 520).in(_mcTalk));
    CONTROL(Contacts, _mcList, at(50, 164, 380, 520).in(_mcTalk), {.rows = 3, .spaceY = 8, .selectable = true});
    CONTROL(Plate, _mcbg1, at(444, 164, 786, 376).in(_mcTalk));
    CONTROL(TextArea, _tfContent, at(456, 172, 762, 360).in(_mcTalk), {.readOnly = true, .leading = 12, .bar = theme::verticalBar});
    CONTROL(Image, _mcbg2, at(444, 552, 604, 132).in(_mcTalk), {.skin = "png.dialog.输入框", .grid = 12});
    CONTROL(TextArea, _mcMail, at(450, 556, 592, 124).in(_mcTalk), {.hint = "点击屏幕输入文字"});
    CONTROL(Button, _btnDel, at(1060, 554, 170, 60).in(_mcTalk), {.skin = "png.dialog.btn.清屏"});
    CONTROL(PlateButton, _btnSend, at(1060, 622, 170, 60).in(_mcTalk), {.label = "发送"});

    /* Fills the area exactly: 2 × 584 + 12 = 1180 by 3 × 168 + 2 × 8 = 520. */
    CONTROL(Reports, _ReportList, at(50, 164, 1180, 520), {.columns = 2, .rows = 3, .spaceX = 12, .spaceY = 8});
};
