#pragma once

#include "base/Random.h"
#include "db/DataBase.h"

namespace sandbox {

struct Attributes {
    double attack = 0;
    double defense = 0;
    double troop = 0;
    double momentum = 0;

    double& operator[](const AttrHeroVO& attribute);
    void scale(double factor);
};

struct Fighter {
    struct Skill {
        Ref<SkillVO> record;
        int level = 1;
    };

    /// The id of a hero or an npc.
    QString character;
    Attributes attributes;
    std::vector<Skill> skills;
};

struct LineUp {
    struct Technology {
        Ref<TechVO> record;
        int stars = 0;
    };

    std::vector<Fighter> fighters;
    /// The first strengthens this side, the second weakens the other.
    Technology buff, debuff;
};

/// With level, stage, training, equipment, partner, bonds and stars.
Attributes attributesOf(const DataBase& db, const PassportVO& owner, const PlayerHeroVO& hero);
/// Writes the active bonds and those totals into each of the player's heroes.
void refreshHeroes(const DataBase& db, PassportVO& player);

/// Of the player's own record or a public one.
LineUp lineUpOf(const DataBase& db, const PassportVO& player);
LineUp lineUpOf(const DataBase& db, const WarBattleVO& battle);
LineUp lineUpOf(const DataBase& db, const LadderVO& robot);
LineUp lineUpOf(const DataBase& db, const BloodyStageGroupVO& stage, const BloodyDifficultyVO& difficulty);
LineUp lineUpOf(const WorldBossVO& boss, double troopLeft);

/// Up to two rounds of blows; if both sides still stand, the one with more troops wins the charge.
/// The record has a fresh `id` and side 1's `star`; the caller sets `warid`.
Ref<PKResultVO> fight(const LineUp& side1, const LineUp& side2, Random& random);
/// The sum of the blows that side 1 or 2 struck.
double damageDealt(const PKResultVO& result, int side);

} // namespace sandbox
