#pragma once

#include "game/ui/gamefront/battle/BattleStarBonusUI.h"
#include "routes/battle.h"

/// The rewards for the stars won in one war.
class BattleStarBonusView : public BattleStarBonusUI {
public:
    BattleStarBonusView();

    void init(const WarArgs& args);

private:
    void onBonusRender(BattleStarBonusItemUI& row, const StarRewardVO& reward, const QString& number);
    void onBonusGet();

    Ref<WarVO> war;
    /// The war's stars.
    int intCount = 0;
};
