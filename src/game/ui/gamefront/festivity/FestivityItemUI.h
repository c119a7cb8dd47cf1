/*
 * Lays out one carnival goal with its name, its rewards and a spot on the right that shows how it
 * stands. Two stamps and two buttons overlap in that spot, so one of the four should be visible at
 * a time.
 */
#pragma once

#include "game/ui/common/group/RewardParts.h"

struct FestivityItemUI : UIClip {
    FestivityItemUI()
        : UIClip(836, 204) {}
    DECOR(Plate, at(0, 0, 836, 204), {Plate::Card});
    CONTROL(Label, _tfName, at(24, 12, 788, 42), {.size = theme::large, .colour = theme::gold, .plate = theme::nameStrip, .padding = 16});
    CONTROL(RewardList, _mcList, at(30, 62), {.columns = 4, .spaceX = 14, .horizontal = true});
    CONTROL(Icon, _mcHave, at(626, 72, 180, 108), {stamp::claimed});
    CONTROL(Icon, _mcLock, at(626, 72, 180, 108), {stamp::locked});
    CONTROL(PlateButton, _btnGet, at(626, 94), {.caption = "png.dialog.txt.领取奖励"});
    CONTROL(Button, _btnCharge, at(626, 94, 180, 64), {"png.dialog.btn.btn_充值"});
};
