/*
 * Offers nine balls in a window without a close button; three of 96 with gaps of 16 fill each 320
 * side.
 */
#pragma once

#include "game/ui/gamefront/adventure/LuckyUI.h"

struct LuckySelectUI : UIPanelPop {
    using Digits = List<LuckyBallUI, int>;

    DECOR(PopupFrame, centredWindow(440, 450), {.label = "选择号码", .closable = false});
    CONTROL(Digits, _mcList, at(480, 220, 320, 320), {.columns = 3, .rows = 3, .spaceX = 16, .spaceY = 16, .scrolls = false});
};
