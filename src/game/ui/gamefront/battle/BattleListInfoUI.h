/*
 * Lays out the popup for one battle: its name and stars, four figures for tries, action cost,
 * coins and experience, the item rewards, and buttons to sweep or to fight. The figures stand in
 * two columns of strips, with captions at the left and right-aligned numbers. It holds no logic,
 * so the code that fills it decides between controls that share a place.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"
#include "game/ui/Kit.h"

struct BattleListInfoUI : UIPanelPop {
    using Rewards = List<EveryItemView, Ref<WarRewardVO>>;

    DECOR(PopupFrame, centredWindow(800, 600), {"png.battle.战场信息"});

    DECOR(Image, at(280, 126, 720, 78), {"png.battle.战场信息底板", 30});
    CONTROL(Heading, _tfName, at(316, 126, 480, 78), {.size = theme::headline, .markup = true});
    // The stars and the status picture below share one place, so one of them has to be hidden
    // while the other shows.
    CONTROL(Clip, _mcStar, at(832, 142, 132, 45), {.skin = "png.battle.战斗星数小", .rows = 3});
    CONTROL(Icon, _mcStatus, at(832, 142, 132, 46), {"png.battle.进行中"});

    // The strips are 354 wide with a gap of 12: the left column ends at 280 + 354 = 634 and the
    // right one runs from 646 to 1000. Numbers end 20 before the edge of their strip.
    DECOR(Plate, at(280, 216, 354, 46), {Plate::Strip});
    DECOR(Label, at(300, 216, 140, 46), {"可挑战次数"});
    CONTROL(BitmapText, _tfTimes, at(474, 226, 140, 26), {.align = Align::Right});
    DECOR(Plate, at(646, 216, 354, 46), {Plate::Strip});
    DECOR(Label, at(666, 216, 140, 46), {"消耗行动力"});
    CONTROL(BitmapText, _tfAction, at(840, 226, 140, 26), {.align = Align::Right});
    DECOR(Plate, at(280, 272, 354, 46), {Plate::Strip});
    DECOR(Label, at(300, 272, 140, 46), {"获胜奖励"});
    DECOR(Icon, at(472, 278, 34, 34), {"png.index.铜钱"});
    // The number's box begins under the coin, but right alignment leaves it 614 - 506 = 108 before
    // it would reach the picture.
    CONTROL(BitmapText, _tfM1, at(474, 282, 140, 26), {glyphs::money, Align::Right});
    DECOR(Plate, at(646, 272, 354, 46), {Plate::Strip});
    DECOR(Label, at(666, 272, 140, 46), {"武将经验"});
    CONTROL(BitmapText, _tfExp, at(840, 282, 140, 26), {glyphs::money, Align::Right});

    DECOR(Plate, at(280, 332, 720, 204));
    DECOR(Heading, at(304, 332, 130, 204), {"道具奖励"});
    // This word for no rewards starts at the same x as the reward list, so it belongs on screen
    // when the list is empty.
    CONTROL(Heading, _tfItem, at(470, 332, 130, 204), {.text = "无", .colour = theme::faint});
    CONTROL(Rewards, _mcItem, at(470, 369), {.columns = 3, .rows = 1, .spaceX = 44, .scrolls = false});

    // The gap before the challenge button takes the tutorial's bubble, clear of the rewards and the sweep.
    CONTROL(Box, _mcInfo, at(266, 560, 170, 64));
    DECOR(Plate, at(20, 12, 140, 40).in(_mcInfo), {Plate::Strip});
    DECOR(Icon, at(0, 0, 54, 64).in(_mcInfo), {"png.dialog.icon.扫荡令"});
    CONTROL(Label, _tfSweep, at(58, 12, 92, 40).in(_mcInfo), {.size = theme::large, .align = Align::Center});
    CONTROL(PlateButton, _btnSweep, at(440, 560, 180, 64), {.caption = "png.dialog.txt.一键扫荡", .tone = Tone::Orange});
    CONTROL(PlateButton, _btnExec, at(820, 560, 180, 64), {"png.dialog.txt.挑战"});
};
