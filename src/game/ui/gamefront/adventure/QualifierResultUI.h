/*
 * Reports a win or a loss with one of two pictures in the same place, a line of text, and buttons
 * to confirm or to watch the battle.
 */
#pragma once

#include "game/ui/Kit.h"

struct QualifierResultUI : UIPanelPop {
    /* Beside the replay button the pair spans 430 to 850, centred on 640; alone, a button 180 wide
       needs 640 - 90 = 550. */
    static constexpr double okBesideReplay = 430, okAlone = 550;

    DECOR(PopupFrame, centredWindow(640, 420));
    CONTROL(Icon, _mcSuccess, centredAt(640, 290, 440, 198), {"png.battle.胜利"});
    CONTROL(Icon, _mcFail, centredAt(640, 290, 440, 198), {"png.battle.失败"});
    CONTROL(Label, _tfDesc, centredAt(640, 424, 520, 54), {.size = theme::large, .align = Align::Center, .plate = theme::nameStrip, .padding = 16});
    CONTROL(PlateButton, _btnOk, at(okBesideReplay, 478).named("close"));
    CONTROL(Words, _mcOk, centredAt(90, 32, 120, 36).in(_btnOk), {"png.dialog.txt.确定"});
    CONTROL(PlateButton, _btnBattle, at(670, 478), {.tone = Tone::Orange});
    CONTROL(Words, _mcBattle, centredAt(90, 32, 130, 36).in(_btnBattle), {"png.dialog.txt.查看战斗"});
};
