#pragma once

#include "game/ui/gamefront/battle/BattleResultUI.h"
#include "routes/battle.h"

/// Follows every fight and sweep, releases the change events that the fight held back, and leads to the order's screen.
class BattleResultView : public BattleResultUI {
public:
    BattleResultView();

    void init(const FightOrder& fightOrder);

private:
    void onBack() override;

    /// Shows the obtained items, and returns the experience among them.
    double takeRewards();
    void showButtons(bool won);
    void dropStars();
    void showLevelup(double gained);
    void retry();
    void next();

    FightOrder order;
    bool unlocked = false;
    const std::array<Clip*, 3> stars{&_mcStar1, &_mcStar2, &_mcStar3};
};
