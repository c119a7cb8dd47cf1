#pragma once

#include "game/gamefront/battle/fight/FighterEffect.h"
#include "game/ui/gamefront/battle/fight/BattleFightUI.h"
#include "routes/battle.h"

/// Replays a fight record for any mode and hands the order on to the result screen. It holds the change events back,
/// and writes the damage into the record, which can therefore be played only once.
class BattleFightView : public BattleFightUI {
public:
    BattleFightView();

    void init(const FightOrder& fightOrder);
    void close(const QString& type = {}) override;

private:
    void onShowTween() override;
    void onCloseTween(std::function<void()> done) override;
    void gc() override { abandon(); }

    void startRound(int number);
    void showTechnologies();
    /// Plays the first attack from there on that can be played, or ends the round.
    void attackFrom(int thread, int attack);
    void playAttack(const PKAttackVO& attack, Callback<> done);
    void finalCharge();
    void redrawIconsAfter(double milliseconds);

    void skip();
    void finish();
    void tellAfterword(const WarBattleVO& battle);
    void handOver();
    void stopPlayback();
    /// Stops a fight that will not reach the result screen, and lets the change events go.
    void abandon();

    FighterEffect& side(bool first) { return first ? side1 : side2; }

    FightOrder order;
    Ref<PKRoundVO> round;
    int roundNumber = 0;
    /// From the opening until the next screen is responsible for the held events.
    bool holdsEvents = false;
    /// Owns every pending step.
    Lifetime playback;
    FighterEffect side1{_mcAttack, true}, side2{_mcDefense, false};
};
