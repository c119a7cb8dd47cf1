#pragma once

#include "game/gamefront/battle/fight/BattleFighterView.h"

/// The formation and the movements of one side, in coordinates whose x grows towards the enemy.
/// Slots count from 1. `done` runs when the last fighter has arrived, or at once for an empty side.
class FighterEffect {
public:
    FighterEffect(Node& field, bool left) : field(field), left(left) {}

    Node& field;

    /// Builds new views.
    void setFighters(const Records<PKHeroVO>& entries);
    bool has(int slot) const { return fighters.has(slot - 1); }

    void showEnter(Callback<> done = {});
    void showLeave(Callback<> done = {});
    void showBuff();
    void restAll();

    /// `done` runs when the attacker is back in place.
    void attack(int slot, const Ref<SkillVO>& skill, Callback<> done);
    void hurt(int slot, double damage, const Ref<SkillVO>& skill);
    void allHurt(int slot, double damage, const Ref<SkillVO>& skill);

    // The final round: lining up, the winners' charge and the losers' fall.
    void showEnter3(Callback<> done = {});
    void attack3(Callback<> done);
    void hurt3();

    void gc();

private:
    /// Ends opaque, unless `how` has an alpha.
    void move(int index, QPointF place, double seconds, Tween how = {});
    void moveAll(QPointF (*placeOf)(int), double seconds, const Tween& how, Callback<> done = {});
    void marchIn(QPointF (*from)(int), QPointF (*to)(int), Callback<> done);
    void strike(int index, QPointF place, double damage, const Ref<SkillVO>& skill);
    /// Keeps the buff lines on the screen and clear of each other while the fighters move.
    void spreadBuffLines();

    const bool left;
    CheckedList<BattleFighterView*> fighters;
    Lifetime spreading;
};
