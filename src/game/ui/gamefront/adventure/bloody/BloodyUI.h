/*
 * Stacks the six step panels of the tower mode at the screen's origin, above the tower picture and
 * below the title and buttons. None is hidden here, so the code driving the screen must select the
 * step to show.
 */
#pragma once

#include "game/gamefront/adventure/bloody/BloodySteps.h"
#include "game/ui/gamefront/adventure/ModeParts.h"

struct BloodyUI : UIPanel {
    DECOR(Image, at(0, 0, 560, 720), {"png.dialog.tower.魔塔"});
    CONTROL(Icon, _mcIcon, at(120, 280, 352, 440));
    CONTROL(BloodyStartItemView, _mcStart, at());
    CONTROL(BloodyInitItemView, _mcInit, at());
    CONTROL(BloodyBattleItemView, _mcBattle, at());
    CONTROL(BloodyEnhanceItemView, _mcEnhance, at());
    CONTROL(BloodyDrawItemView, _mcDraw, at());
    CONTROL(BloodyResultItemView, _mcResult, at());
    DECOR(TitleRibbon, at(661, 22), {"png.dialog.txt.魔王的游戏"});
    CONTROL(Button, _btnRule, at(440, 10, 92, 92), {"png.dialog.btn.规则"});
    CONTROL(Button, _btnRank, at(542, 10, 92, 92), {"png.dialog.btn.btn_排行"});
    /* Declared after the full-screen steps, like the title and the other two buttons, so that no
       step covers it. */
    DECOR(Button, modeExit, {"png.battle.btn_back"});
};
