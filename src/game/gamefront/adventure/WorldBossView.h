#pragma once

#include "game/ui/gamefront/adventure/WorldBossUI.h"
#include "routes/adventure.h"

/// The boss that the whole server attacks, in two windows a day.
class WorldBossView : public WorldBossUI {
public:
    WorldBossView();

    void init();

private:
    void checkWindow();
    void tickCountdown();
    void showBoss();
    void showLife();
    void showLoss(double life);
    void showBoard();
    void tickCooldown();
    void onBtnAction();
    void onBtnHurt();
    void rollDice(int roll);
    void showMultiplier(int roll);

    /// Kept between showings, so that a return shows all that was lost meanwhile.
    double lastLife = 0;
};
