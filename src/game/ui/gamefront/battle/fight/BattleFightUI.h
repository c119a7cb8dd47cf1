/*
 * Lays out the battle screen: a box of fighters for each side, their status icons, the round
 * title, the skip button and the effect layers. The backdrop starts fully transparent.
 */
#pragma once

#include "game/gamefront/battle/fight/FighterIconView.h"
#include "game/gamefront/battle/fight/SkillEffect.h"
#include "game/gamefront/battle/fight/TechBuffView.h"

struct BattleFightUI : UIPanel {
    using Icons = List<FighterIconView, Ref<PKHeroVO>>;

    CONTROL(Image, _mcBack, fullScreen.faded(0), {"png.comp.black"});
    CONTROL(Box, _mcAttack, at(350, 430));
    /* The sides stand 290 either way from x = 640. Mirroring this one makes its x grow towards the
       attackers, as BattleFighterUI expects. */
    CONTROL(Box, _mcDefense, at(930, 430).mirrored());
    CONTROL(Heading, _tfInfo, at(532, 10, 216, 58), {.colour = theme::white, .align = Align::Center, .plate = "png.battle.回合标题", .grid = 0});
    CONTROL(Box, _mcReturn, at(550, 646));
    CONTROL(PlateButton, _btnReturn, at().in(_mcReturn), {"png.dialog.txt.跳过战斗"});
    CONTROL(Icons, _mcAttackIcon, at(3, 18), {.free = true});
    CONTROL(Icons, _mcDefenseIcon, at(753, 18), {.free = true});
    CONTROL(TechBuffView, _mcBuff, fullScreen);
    CONTROL(SkillEffect, _mcSkill, at());
};
