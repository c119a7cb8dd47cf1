/*
 * Lays out a popup with three star-reward rows, each bound to one StarRewardVO. A row puts its
 * star count on the left, two reward cells in the middle and its claim state on the right.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"
#include "game/ui/Kit.h"

struct BattleStarBonusItemUI : UIClip {
    using Rewards = List<EveryItemView, Ref<StarDispatchVO>>;

    BattleStarBonusItemUI()
        : UIClip(740, 152) {}

    DECOR(Plate, at(0, 0, 740, 152), {Plate::Card});
    DECOR(Clip, at(30, 36, 84, 80), {.skin = "png.battle.星数", .rows = 2});
    CONTROL(BitmapText, _tfStar, at(120, 54), {glyphs::large});
    CONTROL(Rewards, _mcList, at(266, 24), {.columns = 2, .rows = 1, .spaceX = 28, .cellScale = 0.8, .scrolls = false});
    /* _mcNo, _mcHave and the button in _mcGet share the centre (626, 76), the button by 546 +
       160/2 and 44 + 64/2. None starts hidden, so whoever fills the row must leave only one
       showing. */
    CONTROL(Icon, _mcNo, centredAt(626, 76, 160, 96), {"png.dialog.icon.未达成"});
    CONTROL(Icon, _mcHave, centredAt(626, 76, 160, 96), {"png.dialog.icon.已领取"});
    CONTROL(Box, _mcGet, at(546, 44));
    CONTROL(PlateButton, _btnGet, at(0, 0, 160, 64).in(_mcGet), {"png.dialog.txt.领取"});
};

struct BattleStarBonusUI : UIPanelPop {
    using Rows = List<BattleStarBonusItemUI, Ref<StarRewardVO>>;

    DECOR(PopupFrame, centredWindow(820, 620), {"png.battle.战星奖励"});
    DECOR(Words, centredAt(640, 135, 600, 32), {"png.battle.战星说明"});
    CONTROL(Rows, _mcBonus, at(270, 166), {.rows = 3, .spaceY = 8, .scrolls = false});
};
