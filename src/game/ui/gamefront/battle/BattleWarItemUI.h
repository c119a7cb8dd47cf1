/*
 * Lays out a map marker around its point: the icon is centred on it, with the name 60 and the
 * stars 88 below.
 */
#pragma once

#include "game/ui/Kit.h"

/// The origin is the battle's point on the map.
struct BattleWarItemUI : UIClip {
    CONTROL(Clip, _mcIcon, centredAt(0, 0, 84, 100).solid(), {.rows = 2});
    CONTROL(Label, _tfName, centredAt(0, 60, 124, 30).solid(), {.size = theme::small, .align = Align::Center, .plate = "png.index.人物名牌", .padding = 6});
    CONTROL(Clip, _mcStar, centredAt(0, 88, 76, 26), {.skin = "png.battle.战斗星数小", .rows = 3});
    // The arrow ends at y = -111 + 58 = -53, just above the icon's top edge at -50.
    CONTROL(Icon, _mcSelected, at(-29, -111, 58, 58).aboutCentre().hidden(), {"png.dialog.icon.深绿箭头"});
};
