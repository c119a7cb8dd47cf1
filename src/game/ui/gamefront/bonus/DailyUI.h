/*
 * Lays out the daily sign-in screen. A selectable strip of seven day tabs runs along the top;
 * below it, the left card presents the day's main gift and the right card its accompanying rewards
 * with the claim button. The tabs carry StickSettingVO records, the type that the activity chests
 * in HomeworkListUI also use.
 */
#pragma once

#include "game/ui/common/group/RewardParts.h"

struct DailyTabUI : DayTabUI {
    CONTROL(Icon, _mcGet, at(92, 44, 70, 44), {"png.dialog.txt.签到"});
};

struct DailyUI : UIPanel {
    using Days = List<DailyTabUI, Ref<StickSettingVO>>;

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.三顾茅庐"});
    CONTROL(Days, _mcList, at(64, 104), {.columns = 7, .spaceX = 10, .horizontal = true, .selectable = true});
    DECOR(Plate, at(56, 200, 1168, 484), {Plate::Well});
    DECOR(Portrait, at(60, 226, 340, 440), {"hero_4"});
    DECOR(Plate, at(400, 214, 330, 456), {Plate::Card});
    DECOR(Heading, at(420, 230, 290, 44), {.text = "当日大礼", .size = theme::title, .align = Align::Center});
    DECOR(Icon, at(405, 276, 320, 320), {"png.index.btn.外发光"});
    CONTROL(Icon, _mcExtra, at(425, 290, 280, 290));
    /* This cell lies over the same glow as _mcExtra and starts hidden, so the large picture is the
       default; showing the cell without hiding the picture would overlap them. */
    CONTROL(EveryItemView, _mcInfo, at(500, 370).hidden());
    CONTROL(Label, _tfName, at(430, 602, 270, 44), {.size = theme::large, .colour = theme::gold, .align = Align::Center, .plate = theme::nameStrip});
    DECOR(Plate, at(742, 214, 468, 456), {Plate::Card});
    DECOR(Heading, at(762, 230, 428, 44), {.text = "随礼相赠", .size = theme::title, .align = Align::Center});
    DECOR(Divider, at(772, 286, 408));
    CONTROL(RewardList, _mcItems, at(767, 346), {.columns = 3, .spaceX = 14, .horizontal = true, .centred = true});
    CONTROL(PlateButton, _btnOk, at(856, 556, 240, 76), {.caption = "png.dialog.txt.领取奖励"});
};
