/*
 * Lays out the friend search: a text box with a search button, and below it a grid of the players
 * found, who can be added from their rows.
 */
#pragma once

#include "game/gamefront/friend/PlayerRow.h"

struct FoundPlayerUI : PlayerRow {
    FoundPlayerUI()
        : PlayerRow(510, 146) {}

    CONTROL(PlateButton, _btnUse, at(368, 45, 124, 56), {.label = "添加"});
};

struct FriendAddUI : UIPanelPop {
    using Found = List<FoundPlayerUI, Ref<PassportVO>>;

    DECOR(PopupFrame, at(80, 50, 1120, 648), {.title = "png.dialog.txt.寻找好友"});
    CONTROL(InputBox, _tfText, at(300, 108, 496, 58), {});
    CONTROL(Button, _btnFind, at(812, 108, 164, 58), {.skin = "png.dialog.btn.搜索"});
    DECOR(Plate, at(114, 180, 1052, 482));
    /* The size is exactly that of the grid: 2 × 510 + 10 = 1030 by 3 × 146 + 2 × 8 = 454. */
    CONTROL(Found, _mcItem, at(125, 194, 1030, 454), {.columns = 2, .rows = 3, .spaceX = 10, .spaceY = 8});
};
