/*
 * Lays out the world boss screen: the boss with its life bar in the middle, a ranking at the
 * right, a damage multiplier rolled with a die at the lower left, and a column for joining,
 * waiting and paying. Several controls share the same room, so the code that drives the screen has
 * to choose which of them show. Controls placed with in() take their coordinates from the named
 * box, which must be declared before them.
 */
#pragma once

#include "game/common/group/hero/HeroShowView.h"
#include "game/gamefront/adventure/RankItemView.h"
#include "game/ui/gamefront/adventure/ModeParts.h"

struct WorldBossUI : UIPanel {
    /* Named so that code moving _tfLessLife can refer to the same height as the layout. */
    static constexpr double lossY = 256;

    DECOR(Image, fullScreen, {"png.dialog.boss.魔气"});
    DECOR(Image, at(110, 90, 760, 630), {"png.dialog.boss.封印"});
    CONTROL(HeroShowView, _mcBoss, at(490, 622).scaled(0.95));
    CONTROL(TitleRibbon, _mcTitle, at(290, 12), {"png.dialog.txt.仙界试练"});
    CONTROL(RankItemView, _mcRank, at(948, 104));

    /* The glow reaches 14 beyond the life bar on every side, so the two have to be moved and
       resized together. */
    CONTROL(Image, _mcLifeEffect, at(206, 100, 628, 60), {"png.dialog.boss.濒死光", 24});
    CONTROL(ProgressBar, _mcLife, at(220, 114, 600, 32), {"png.dialog.boss.progress", 15});
    CONTROL(Heading, _tfBossDeath, at(420, 112, 200, 36), {.text = "濒死", .colour = theme::red, .align = Align::Center});
    /* The portrait is declared before its frame, which is 4 larger on every side and borders it. */
    CONTROL(Image, _mcImg, at(148, 92, 76, 76));
    DECOR(Image, at(144, 88, 84, 84), {"png.dialog.默认格子"});
    CONTROL(BitmapText, _tfLessLife, at(660, lossY, 284, 52), {glyphs::red, Align::Center, -6, ""});

    CONTROL(Box, _mcBoxHurt, at(20, 410, 216, 294));
    DECOR(Plate, at(0, 0, 216, 294).in(_mcBoxHurt), {Plate::Frame});
    CONTROL(Heading, _tfHurt, at(18, 18, 180, 36).in(_mcBoxHurt), {.text = "伤害倍率", .align = Align::Center});
    DECOR(BitmapText, at(68, 64).in(_mcBoxHurt), {.glyphs = glyphs::large, .text = "X"});
    /* The skin is cut into ten rows, so the multiplier is shown by choosing a frame, next to the
       fixed X. */
    CONTROL(Clip, _mcHurt, at(100, 52, 52, 66).in(_mcBoxHurt), {.skin = "png.dialog.boss.clip_倍率", .rows = 10});
    DECOR(Image, at(38, 106, 140, 140).in(_mcBoxHurt), {"png.battle.光芒"});
    /* The glow, this still die, the larger animated die and the button share the centre (108, 176)
       of the box. The still die holds the last of its six frames, index 5. */
    DECOR(Clip, at(64, 132, 88, 88).in(_mcBoxHurt), {.skin = "png.dialog.boss.clip_骰子", .rows = 6, .index = 5});
    CONTROL(Clip, _mcHurtValue, at(56, 124, 104, 104).in(_mcBoxHurt), {.skin = "png.dialog.boss.clip_骰子", .rows = 6, .interval = 90});
    CONTROL(Button, _btnHurt, at(50, 118, 116, 116).in(_mcBoxHurt), {"png.dialog.btn.随机"});
    CONTROL(Label, _tfHurtTimes, at(22, 238, 76, 36).in(_mcBoxHurt), {.align = Align::Center, .plate = theme::nameStrip});
    DECOR(Label, at(104, 238, 96, 36).in(_mcBoxHurt), {"免费次数"});
    /* This box is outside _mcBoxHurt, so it uses screen coordinates and isn't hidden with it. It
       lies over the free-times caption, which is at 20 + 104 = 124 across and 410 + 238 = 648
       down, so the price can take the caption's place. */
    CONTROL(Box, _mcHurtBox, at(120, 648, 98, 36));
    DECOR(Image, at(0, 0, 98, 36).in(_mcHurtBox), {"png.dialog.列表底板", 16});
    DECOR(Icon, at(10, 4, 36, 28).in(_mcHurtBox), {"png.dialog.icon.元宝"});
    CONTROL(BitmapText, _tfHurtM2, at(50, 5).in(_mcHurtBox));

    /* The drum, its caption, both countdowns, the clear button and its price are centred on x 838.
       A change of width needs a matching change of x. */
    CONTROL(Button, _btnAction, at(748, 526, 180, 180), {"png.dialog.boss.战鼓"});
    CONTROL(Words, _mcAction, at(783, 640, 110, 56), {"png.dialog.txt.参赛"});
    CONTROL(Words, _mcCountdown, at(758, 318, 160, 40), {"png.dialog.txt.挑战冷却"});
    CONTROL(BitmapText, _tfCountdown, at(758, 358, 160, 52), {glyphs::red, Align::Center, -6});
    CONTROL(PlateButton, _btnClearTime, at(768, 414, 140, 54), {.label = "清除", .tone = Tone::Orange});
    CONTROL(Box, _mcBox, at(789, 474, 98, 36));
    DECOR(Plate, at(0, 0, 98, 36).in(_mcBox), {Plate::Strip});
    DECOR(Icon, at(10, 4, 36, 28).in(_mcBox), {"png.dialog.icon.元宝"});
    CONTROL(BitmapText, _tfM2, at(50, 5).in(_mcBox));

    /* This countdown lies across the lower half of the drum and over its caption, so the two would
       cover each other if shown together. */
    CONTROL(Words, _mcDown, at(738, 598, 200, 42), {"png.dialog.txt.仙界倒计时"});
    CONTROL(Label, _tfDown, at(738, 646, 200, 48), {.size = theme::large, .colour = theme::gold, .align = Align::Center, .plate = theme::nameStrip, .padding = 10});
    CONTROL(Button, _btnRule, modeRule, {"png.dialog.btn.规则"});
    DECOR(Button, modeExit, {"png.battle.战场返回"});
};
