/*
 * Builds fight records from the inside out: army() makes a line-up, blow() an attack with its
 * hurts, bout() joins two line-ups and the attacks into a round, and fight() wraps the rounds in a
 * result. Fields that these functions do not set keep the defaults of their records.
 */
#pragma once

#include "db/Records.h"

// Fight records written by hand.
namespace script {

inline constexpr const char* superSkill = "skill_22";
inline constexpr const char* allTargetSkill = "skill_17";
inline constexpr const char* buffSkill = "skill_23";

/// Their full strength is 1000.
inline Records<PKHeroVO> army(const Texts& heroes, double troop = 1000) {
    Records<PKHeroVO> fighters;
    for (const QString& hero : heroes) {
        const auto fighter = Ref<PKHeroVO>::make();
        fighter->hero = hero;
        // The troop is shared out to each fighter in full, not divided: 250 leaves every one of
        // them at a quarter of maxtroop.
        fighter->troop = troop;
        fighter->maxtroop = 1000;
        fighters.push_back(fighter);
    }
    return fighters;
}

/// A hurt is a slot and its damage.
inline Ref<PKAttackVO> blow(int side, int slot, const std::vector<std::pair<int, double>>& hurts,
                            const QString& skill = {}) {
    const auto attack = Ref<PKAttackVO>::make();
    attack->posx = side;
    attack->posy = slot;
    attack->skillid = skill;
    for (const auto& [victim, damage] : hurts) {
        attack->hurts.push_back(Ref<PKHurtVO>::make());
        attack->hurts.back()->posy = victim;
        attack->hurts.back()->point = damage;
    }
    return attack;
}

inline Ref<PKRoundVO> bout(const Records<PKHeroVO>& left, const Records<PKHeroVO>& right,
                           const Records<PKAttackVO>& attacks = {}) {
    const auto round = Ref<PKRoundVO>::make();
    round->fighter1 = left;
    round->fighter2 = right;
    // All attacks of the round go into a single thread, in the order given.
    round->threads = {Ref<PKThreadVO>::make()};
    round->threads[0]->attacks = attacks;
    return round;
}

inline Ref<PKResultVO> fight(const Records<PKRoundVO>& rounds, double winner = 1) {
    const auto record = Ref<PKResultVO>::make();
    record->rounds = rounds;
    record->winner = winner;
    record->star = 2;
    // The line-ups of the whole fight are those of its first round. Without rounds, value(0) is
    // null and both stay unset.
    if (const auto first = rounds.value(0)) {
        record->fighter1 = first->fighter1;
        record->fighter2 = first->fighter2;
    }
    return record;
}

} // namespace script
