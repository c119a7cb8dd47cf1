/*
 * Plays out a battle between two line-ups and records it blow by blow. Fight works passive skills
 * and technologies into copies of the fighters once, on entry, and fixes the order of turns. Its
 * play method then alternates snapshots with exchanges of blows, which lower the troops held in
 * the shared field, so losses carry over between rounds. Damage is summed afterwards from the
 * record alone.
 */
#include "server/world/Fight.h"

#include <cmath>

namespace sandbox {
namespace {

/// Two or three plain blows fell an equal.
constexpr double blowFactor = 3.6;
constexpr double allTargetShare = 0.45;
constexpr double singleSkillShare = 1.3;
/// A round is kept short enough to watch.
constexpr int fewestAttacks = 4;
constexpr int mostAttacks = 8;
constexpr int rows = 3;

// Level 1 gives the basic value alone: basic 100 with growth 20 yields 140 at level 3.
double effectOf(const Fighter::Skill& skill) {
    return skill.record->basic + skill.record->growth * (skill.level - 1);
}

// Passive skills multiply an attribute on entry and are passed over when a blow is struck. Their
// effect is therefore a fraction, while that of the others is added to the blow in points.
bool isPassive(const Fighter::Skill& skill) {
    return skill.record->target->uuid == "mysingle";
}

QString idOf(const LineUp::Technology& technology) {
    return technology.record ? technology.record->id : QString();
}

struct Combatant : Fighter {
    int side;
    int position;
    // What is left at the moment; attributes.troop keeps the maximum.
    double troop = 0;

    bool stands() const { return troop > 0; }
};

class Fight {
public:
    Fight(const LineUp& side1, const LineUp& side2, Random& random) : random(random) {
        // Side 1 enters first and the sort is stable, so it also strikes first when a pair has
        // equal momentum.
        enter(1, side1, side2);
        enter(2, side2, side1);
        // The sides take turns, place by place; in each pair the greater momentum strikes first.
        std::ranges::stable_sort(
            field, {}, [](const Combatant& one) { return std::pair(one.position, -one.attributes.momentum); });
    }

    void play(PKResultVO& result) {
        result.fighter1 = snapshot(1);
        result.fighter2 = snapshot(2);
        // Round 1 is recorded even if one side has nobody standing; the later ones need both.
        for (int number = 1; number <= 3 && (number == 1 || undecided()); ++number) {
            const auto round = Ref<PKRoundVO>::make();
            round->fighter1 = snapshot(1);
            round->fighter2 = snapshot(2);
            // The third round holds snapshots but no blows, as the troops left decide it.
            if (number < 3)
                exchangeBlows(*round);
            result.rounds.push_back(round);
        }
        // Equal totals go to side 2.
        result.winner = troopsOf(1) > troopsOf(2) ? 1 : 2;
        const int losses = result.fighter1.size() - int(standing(1).size());
        // Felling the whole other side earns 2 stars, or 3 if at most a third of side 1 fell: of
        // five fighters, one loss still gives 3 and two give 2. Winning on troops alone earns 1,
        // or 2 without losses.
        result.star = result.winner == 2 ? 0
                      : undecided()      ? 1 + (losses == 0)
                                         : 2 + (losses * 3 <= result.fighter1.size());
    }

private:
    void enter(int side, const LineUp& own, const LineUp& other) {
        for (int position = 1; const Fighter& fighter : own.fighters) {
            Combatant one{fighter, side, position++};
            for (const auto& skill : one.skills)
                if (isPassive(skill))
                    one.attributes[*skill.record->enhance] *= 1 + effectOf(skill);
            // Each side is raised by its own buff and lowered by the other's debuff. A debuff with
            // rate 0.02 and 5 stars multiplies the attribute by 0.9.
            for (const auto& [technology, sign] : {std::pair(own.buff, 1), std::pair(other.debuff, -1)})
                if (technology.record)
                    one.attributes[*technology.record->attrhero] *=
                        1 + sign * technology.record->rate * technology.stars;
            // Rounded only after all factors are applied. Blows are whole numbers too, so troops
            // stay whole.
            one.troop = one.attributes.troop = std::ceil(one.attributes.troop);
            field.push_back(one);
        }
    }

    // Includes the fallen, with zero troops, so the size of the list is that of the whole side.
    // The values are copied and later blows don't change them.
    Records<PKHeroVO> snapshot(int side) const {
        Records<PKHeroVO> heroes;
        for (const Combatant& one : field) {
            if (one.side != side)
                continue;
            const auto hero = Ref<PKHeroVO>::make();
            hero->hero = one.character;
            hero->troop = one.troop;
            hero->maxtroop = one.attributes.troop;
            // Rounded for display only; blows are reckoned with the exact values.
            hero->attack = std::floor(one.attributes.attack);
            hero->defense = std::floor(one.attributes.defense);
            hero->momentum = std::floor(one.attributes.momentum);
            for (int slot = 1; const auto& skill : one.skills) {
                hero->set("skill" + QString::number(slot++), skill.record->id);
                if (isPassive(skill))
                    hero->bufs.push_back(skill.record->id + ':' + QString::number(skill.level));
            }
            heroes.push_back(hero);
        }
        return heroes;
    }

    void exchangeBlows(PKRoundVO& round) {
        // Roughly one attack for each one standing: three against three gives 6, a duel is raised
        // to 4, and six against six is cut to 8.
        const int attacks = std::clamp(int(standing(1).size() + standing(2).size()), fewestAttacks, mostAttacks);
        for (int count = 0; count < attacks && undecided(); ++count) {
            // A thread pairs two successive attacks; the last holds a single one if the count is
            // odd.
            if (count % 2 == 0)
                round.threads.push_back(Ref<PKThreadVO>::make());
            round.threads.back()->attacks.push_back(strike(nextAttacker()));
        }
    }

    // Skips the fallen, and ends only because the caller has checked that somebody stands. The
    // turn counter is not reset between rounds, so round 2 goes on where round 1 stopped.
    const Combatant& nextAttacker() {
        for (;;)
            if (const Combatant& one = field[turn++ % field.size()]; one.stands())
                return one;
    }

    // Slots are tried in order and the first success wins, so a later skill gets its roll only
    // when the earlier ones fail. Null means a plain blow.
    const Fighter::Skill* triggeredSkill(const Combatant& attacker) {
        for (const auto& skill : attacker.skills)
            if (!isPassive(skill) &&
                random.next() < skill.record->incidence + skill.record->incidenceenhance * (skill.level - 1))
                return &skill;
        return nullptr;
    }

    Ref<PKAttackVO> strike(const Combatant& attacker) {
        const auto attack = Ref<PKAttackVO>::make();
        attack->posx = attacker.side;
        attack->posy = attacker.position;
        const Fighter::Skill* skill = triggeredSkill(attacker);
        const bool hitsAll = skill && skill->record->target->uuid == "all";
        if (skill)
            attack->skillid = skill->record->id + ':' + QString::number(skill->level);

        std::vector<Combatant*> targets = standing(3 - attacker.side);
        // Positions 1 and 4 share a row, as do 2 and 5, and 3 and 6.
        if (!hitsAll) {
            // The first one standing in the attacker's row, else the first of all.
            const auto facing = std::ranges::find_if(
                targets, [&](const Combatant* one) { return one->position % rows == attacker.position % rows; });
            targets = {facing == targets.end() ? targets.front() : *facing};
        }
        const double power = attacker.attributes.attack;
        for (Combatant* target : targets) {
            // Attack and defense of 100 each give 3.6 * 10000 / 200 = 180.
            double blow = blowFactor * power * power / (power + target->attributes.defense);
            // That 180 becomes 81 for each target of a skill that hits all, or 234 for a single
            // one. The effect and a tenth of the momentum are then added undivided.
            if (skill)
                blow = blow * (hitsAll ? allTargetShare : singleSkillShare) + effectOf(*skill) +
                       attacker.attributes.momentum / 10;
            const auto hurt = Ref<PKHurtVO>::make();
            hurt->posy = target->position;
            // Rolled anew for each target. The full blow is recorded even where it exceeds the
            // troops left, so damageDealt counts the excess as well.
            hurt->point = std::ceil(blow * (0.9 + 0.2 * random.next()));
            target->troop = std::max(0.0, target->troop - hurt->point);
            attack->hurts.push_back(hurt);
        }
        return attack;
    }

    std::vector<Combatant*> standing(int side) {
        std::vector<Combatant*> found;
        for (Combatant& one : field)
            if (one.side == side && one.stands())
                found.push_back(&one);
        return found;
    }

    double troopsOf(int side) const {
        double total = 0;
        for (const Combatant& one : field)
            total += one.side == side ? one.troop : 0;
        return total;
    }

    bool undecided() const { return troopsOf(1) > 0 && troopsOf(2) > 0; }

    Random& random;
    /// In the order of their turns.
    std::vector<Combatant> field;
    std::size_t turn = 0;
};

} // namespace

Ref<PKResultVO> fight(const LineUp& side1, const LineUp& side2, Random& random) {
    const auto result = Ref<PKResultVO>::make();
    // The id takes the first draw from the generator that also decides the blows.
    result->id = "pkresult:" + QString::number(random.below(1 << 30));
    result->buf1 = idOf(side1.buff);
    result->buf2 = idOf(side2.buff);
    // Crossed on purpose: debuf1 is what side 1 suffers, and that comes from side 2.
    result->debuf1 = idOf(side2.debuff);
    result->debuf2 = idOf(side1.debuff);
    Fight(side1, side2, random).play(*result);
    return result;
}

double damageDealt(const PKResultVO& result, int side) {
    double total = 0;
    for (const auto& round : result.rounds)
        for (const auto& thread : round->threads)
            for (const auto& attack : thread->attacks)
                for (const auto& hurt : attack->hurts)
                    total += attack->posx == side ? hurt->point : 0;
    return total;
}

} // namespace sandbox
