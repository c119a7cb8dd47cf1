/*
 * Stacks the army, the bottom menu and the character's information as three full-screen views, in
 * that order.
 */
#pragma once

#include "game/gamefront/index/ArmyInfoView.h"
#include "game/gamefront/index/BottomMenuView.h"
#include "game/gamefront/index/CharacterInfo.h"

struct GameFrontUI : UIPanel {
    CONTROL(ArmyInfoView, _mcArmy, fullScreen);
    CONTROL(BottomMenuView, _mcMenu, fullScreen);
    CONTROL(CharacterInfo, _mcChar, fullScreen);
};
