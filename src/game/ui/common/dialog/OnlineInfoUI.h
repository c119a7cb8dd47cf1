/*
 * Lays out a row of rewards over a glow, with a claim button below and two alternative headings
 * above, one fixed and one for a day.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"

/// A reward to claim: the online gift's popup, and worship's.
struct OnlineInfoUI : UIPanelPop {
    using Rewards = List<EveryItemView, Ref<VOBase>>;
    static constexpr double rewardPitch = 155;

    DECOR(PopupFrame, centredWindow(640, 380));
    CONTROL(Box, _mcTitle, at(440, 152, 400, 72));
    DECOR(Image, at(0, 0, 400, 72).in(_mcTitle), {"png.dialog.标题背景"});
    DECOR(Words, centredAt(200, 36, 250, 42).in(_mcTitle), {"png.dialog.txt.在线奖励"});
    // Lies exactly over _mcTitle and starts hidden; a view that shows it has to hide the other.
    CONTROL(Box, _mcBox, at(440, 152, 400, 72).hidden());
    DECOR(Image, at(0, 0, 400, 72).in(_mcBox), {"png.dialog.标题背景"});
    CONTROL(Words, _mcDay, centredAt(200, 36, 250, 42).in(_mcBox), {"png.dialog.txt.day.day_1"});
    DECOR(Plate, at(364, 244, 552, 190));
    DECOR(Image, centredAt(640, 339, 540, 186), {"png.battle.光芒"});
    // The gap is 155 - 130 = 25, so three cells fill the width exactly: 3 × 130 + 2 × 25 = 440.
    CONTROL(Rewards, _mcList, at(418, 274, 440, 130), {.columns = 3, .rows = 1, .spaceX = rewardPitch - 130, .horizontal = true});
    CONTROL(PlateButton, _btnOk, centredAt(640, 488, 220, 64));
    // Shares the button's centre and serves as its caption, as the button itself has none.
    CONTROL(Words, _mcTxt, centredAt(640, 488, 150, 38), {"png.dialog.txt.领取奖励"});
};
