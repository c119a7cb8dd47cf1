/*
 * Lays out one archive row with a label, a description, rewards and a claim state.
 */
#pragma once

#include "game/ui/common/group/RewardParts.h"

struct ArchiveListItemUI : UIClip {
    ArchiveListItemUI()
        : UIClip(780, 166) {}
    DECOR(Plate, at(0, 0, 780, 166), {Plate::Card});
    CONTROL(Clip, _mcLabel, at(16, 10, 206, 44), {.skin = "png.dialog.卷标", .rows = 2});
    CONTROL(Heading, _tfName, at(34, 12, 156, 40), {.align = Align::Center});
    CONTROL(Label, _tfDesc, at(236, 12, 524, 40), {.size = theme::text});
    CONTROL(RewardList, _mcItems, at(28, 58), {.columns = 3, .spaceX = 14, .cellScale = 0.76, .horizontal = true});
    /* The lock, the claimed stamp and the button overlap at x = 590 and none starts hidden, so
       whoever fills the row must choose one. */
    CONTROL(Icon, _mcLock, at(590, 56, 160, 96), {stamp::locked});
    CONTROL(Icon, _mcHave, at(590, 56, 160, 96), {stamp::claimed});
    CONTROL(PlateButton, _btnOk, at(590, 74, 160, 62), {.caption = "png.dialog.txt.领取"});
};
