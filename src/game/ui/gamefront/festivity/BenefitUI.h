/*
 * Lays out a popup in which the player ticks one of several rewards and confirms. Each choice
 * pairs an item cell with a tick below it.
 */
#pragma once

#include "game/ui/common/group/RewardParts.h"

struct BenefitChoiceUI : UIClip {
    BenefitChoiceUI()
        : UIClip(150, 204) {}
    CONTROL(EveryItemView, _mcInfo, at(10, 10));
    CONTROL(Tick, _mcCheck, at(51, 150, 48, 48));
};

struct BenefitUI : UIPanelPop {
    using Choices = List<BenefitChoiceUI, Ref<RewardRow>>;

    DECOR(PopupFrame, centredWindow(780, 480));
    DECOR(Heading, at(310, 166, 660, 52), {.text = "选一个武将来获取你的奖励", .size = theme::title, .align = Align::Center});
    DECOR(Plate, at(290, 232, 700, 252), {Plate::Well});
    /* Four choices take 4 × 150 + 3 × 16 = 648, which leaves 26 on either side of the well; a
       shorter list is centred. */
    CONTROL(Choices, _mcList, at(316, 256), {.columns = 4, .rows = 1, .spaceX = 16, .centred = true});
    CONTROL(PlateButton, _btnOk, at(540, 504, 200, 68), {.caption = "png.dialog.txt.确定"});
};
