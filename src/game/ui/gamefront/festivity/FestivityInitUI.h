/*
 * Lays out the carnival screen, where a day strip, a row of page tabs and a goal area narrow the
 * choice from left to right and top to bottom. Both the days and the pages are selectable lists,
 * and the goal area shows what belongs to the current pair. That area holds either the list of
 * goals or the half-price offer, which share a position.
 */
#pragma once

#include "game/gamefront/festivity/FestivityItemView.h"
#include "game/gamefront/festivity/HalfPriceItemView.h"

struct FestivityDayUI : DayTabUI {
    CONTROL(Icon, _mcEnable, at(130, 54, 30, 28), {"png.dialog.icon.对勾"});
    CONTROL(RedDot, _mcPoint, at(134, -6));
};

struct FestivityTabUI : UIClip {
    FestivityTabUI()
        : UIClip(200, 54) {}
    CONTROL(Clip, selectBox, at(0, 0, 200, 54), {.skin = "png.dialog.btn.tab_顶部", .rows = 2, .grid = 20});
    CONTROL(Label, _tfName, at(10, 6, 180, 44), {.size = theme::large, .align = Align::Center});
    CONTROL(RedDot, _mcPoint, at(174, -4));
};

struct FestivityGoalUI : UIClip {
    FestivityGoalUI()
        : UIClip(836, 204) {}
    CONTROL(FestivityItemView, _mcInfo, at());
};

struct FestivityInitUI : UIPanel {
    using Days = List<FestivityDayUI, Carnival::Day>;
    using Pages = List<FestivityTabUI, Carnival::Page>;
    using GoalRows = List<FestivityGoalUI, Carnival::Goal>;

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.开服狂欢"});
    CONTROL(Days, _mcDayList, at(64, 102), {.columns = 7, .spaceX = 10, .horizontal = true, .selectable = true});
    DECOR(Plate, at(56, 196, 298, 488), {Plate::Card});
    DECOR(Portrait, at(58, 204, 294, 370), {"hero_23"});
    DECOR(Words, at(110, 578, 190, 40), {"png.dialog.txt.狂欢倒计时"});
    CONTROL(Label, _tfEndTime, at(74, 624, 262, 42), {.colour = theme::jade, .align = Align::Center, .plate = theme::nameStrip, .padding = 8});
    /* The tabs end at 194 + 54 = 248, 2 below the top of the well, so that they join it without a
       gap. */
    CONTROL(Pages, _mcTypeList, at(376, 194), {.columns = 4, .spaceX = 6, .horizontal = true, .selectable = true});
    DECOR(Plate, at(364, 246, 860, 438), {Plate::Well});
    CONTROL(GoalRows, _mcItemList, at(376, 258), {.rows = 2, .spaceY = 6});
    /* Takes the place of _mcItemList. Two goal rows and their gap are 2 × 204 + 6 = 414 high, the
       height of the offer's own plate, so either one fills the well alike. */
    CONTROL(HalfPriceItemView, _mcHalfPrice, at(376, 258));
};
