/*
 * Lays out the battle map: nodes placed freely over the screen, with the title, page buttons, star
 * button and ranking button around them. The controls hang in four boxes, one for each edge, so an
 * edge can be moved or hidden as a whole.
 */
#pragma once

#include "game/gamefront/battle/BattleWarItemView.h"

struct BattleListUI : UIPanel {
    using Nodes = List<BattleWarItemView, Ref<WarBattleVO>>;

    CONTROL(Nodes, _mcWarList, at(), {.free = true});

    /* The edge boxes sit at the origin, so their children keep screen coordinates until a box is
       moved. */
    CONTROL(Box, _mcTop, at());
    CONTROL(Icon, _mcName, at(475, 6, 330, 91).in(_mcTop));
    CONTROL(Label, _tfDesc, at(340, 100, 600, 60).in(_mcTop).hidden(), {.wrap = true});

    CONTROL(Box, _mcLeft, at());
    DECOR(Button, at(12, 8, 86, 86).in(_mcLeft).named("close"), {"png.battle.战场返回"});
    CONTROL(Button, _btnLeft, at(12, 318, 84, 84).in(_mcLeft), {"png.dialog.icon.地图按钮"});
    CONTROL(RedDot, _mcTip1, at(70, 316).in(_mcLeft));

    CONTROL(Box, _mcRight, at());
    /* The same picture as _btnLeft, mirrored. Both buttons keep 12 from their edge: 1184 + 84 =
       1268 of 1280. */
    CONTROL(Button, _btnRight, at(1184, 318, 84, 84).in(_mcRight).mirrored(), {"png.dialog.icon.地图按钮"});
    CONTROL(RedDot, _mcTip2, at(1184, 316).in(_mcRight));

    CONTROL(Box, _mcBottom, at());
    CONTROL(Button, _btnStar, at(1036, 598, 110, 110).in(_mcBottom), {"png.battle.btn_战星"});
    CONTROL(RedDot, _mcTip, at(1112, 598).in(_mcBottom));
    CONTROL(Button, _btnRank, at(1156, 598, 110, 110).in(_mcBottom), {"png.battle.btn_排行"});
};
