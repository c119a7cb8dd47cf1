#pragma once

#include "game/ui/gamefront/battle/BattleIntroUI.h"
#include "routes/battle.h"

/// Unrolls the story of the player's current war.
class BattleIntroView : public BattleIntroUI {
public:
    BattleIntroView();

    void init(const BattleIntroArgs& args);

private:
    void unroll(int columns);
    void onBtnStart();

    Callback<> func;
};
