/*
 * Lays out a lottery with three lantern slots for the chosen numbers, the time of the next draw
 * and the cost on the left, and the three prizes on the right. The prize medals belong to the
 * panel and not to the prize rows, so the two must be kept aligned by hand.
 */
#pragma once

#include "game/ui/Kit.h"

struct LuckySlotUI : UIClip {
    LuckySlotUI()
        : UIClip(130, 170) {}
    DECOR(Image, at(0, 0, 130, 170), {"png.dialog.lucky.灯笼"});
    /* The 87 is the width before scaling: 87 × 1.5 is about 130, the lantern's width. */
    CONTROL(BitmapText, _tfNum, at(0, 36, 87, 56).scaled(1.5), {.glyphs = glyphs::lucky, .align = Align::Center});
    /* Has no member to reach it by, only its name, so keep the name as it is. It overhangs the
       lantern by 4 on either side: -4 + 138 = 134. */
    DECOR(Plate, at(-4, 0, 138, 170).named("selectBox").hidden(), {Plate::Highlight});
};

struct LuckyPrizeUI : UIClip {
    LuckyPrizeUI()
        : UIClip(330, 88) {}
    DECOR(Plate, at(0, 0, 330, 88), {Plate::Card});
    /* Starts at 88 to leave room for the medal, which covers x 14 to 78 of the row. */
    CONTROL(Icon, _mcIcon, at(88, 18, 52, 52));
    CONTROL(Heading, _tfAmount, at(154, 20, 160, 48), {.size = theme::title});
    /* Both of these start at x 0, away from the amount at 154, and have to be moved to stand
       beside it. */
    CONTROL(Words, _mcWan1, at(0, 29, 30, 30), {"png.dialog.txt.wan"});
    CONTROL(Words, _mcWan2, at(0, 29, 30, 30), {"png.dialog.txt.wan"});
};

struct NewLuckyUI : UIPanelPop {
    using Slots = List<LuckySlotUI, int>;
    using Prizes = List<LuckyPrizeUI, Ref<LotteryBonusVO>>;

    CONTROL(PopupFrame, _mcTitle, centredWindow(1060, 590), {.title = "png.dialog.txt.时时彩"});
    DECOR(Image, at(146, 132, 620, 400), {"png.dialog.lucky.牌楼"});
    CONTROL(Slots, _mcList, at(245, 296, 422, 170), {.columns = 3, .rows = 1, .spaceX = 16, .scrolls = false, .selectable = true});
    DECOR(Plate, centredAt(456, 498, 330, 44), {Plate::Strip});
    DECOR(Label, at(312, 476, 130, 44), {.text = "下次开奖：", .size = theme::text});
    CONTROL(Label, _tfTime, at(442, 476, 160, 44), {.size = theme::large, .colour = theme::jade, .align = Align::Center});
    DECOR(Plate, at(206, 562, 220, 52), {Plate::Strip});
    CONTROL(Icon, _mcIcon, at(222, 566, 44, 44));
    CONTROL(Heading, _tfCost, at(272, 562, 72, 52), {.size = theme::title, .align = Align::Right});
    CONTROL(Words, _mcWan, at(348, 573, 30, 30), {"png.dialog.txt.wan"});
    CONTROL(Button, _btnAction, centredAt(580, 588, 214, 76));

    DECOR(Words, centredAt(958, 160, 200, 38), {"png.dialog.txt.奖励列表"});
    DECOR(Plate, at(782, 194, 352, 338), {Plate::Well});
    CONTROL(Prizes, _mcReward, at(793, 213, 330, 300), {.rows = 3, .spaceY = 18, .scrolls = false});
    /* Medals step by 106, a row of 88 and its gap of 18, and start 12 below the row's top to
       centre 64 in 88. A change to the list's place or spacing must be made here too. */
    DECOR(Icon, at(807, 225, 64, 64), {"png.dialog.排名1"});
    DECOR(Icon, at(807, 331, 64, 64), {"png.dialog.排名2"});
    DECOR(Icon, at(807, 437, 64, 64), {"png.dialog.排名3"});
    CONTROL(PlateButton, _btnHistory, at(868, 556), {.label = "历史记录", .tone = Tone::Blue});
};
