/*
 * Computes the attribute, grade, level and potential figures that the hero popups preview.
 * Attribute figures start from the record valuesAt() picks for a stage, whose fields are read by
 * name through field(), with a missing number counting as 0.
 */
#include "game/gamefront/hero/Growth.h"

#include "core/utils/Levels.h"

#include <cmath>

namespace Growth {
namespace {

constexpr double gainPerAwakening = 0.1;
constexpr double potentialPerLevel = 30;

double field(const Value& record, const QString& name) {
    return orZero(record[name].toNumber());
}

Value valuesOf(const PlayerHeroVO& hero) {
    return valuesAt(hero.templateDict(), hero.stage);
}

double valueAtStage(const PlayerHeroVO& hero, const AttrHeroVO& attribute, double stage) {
    const Value values = valuesAt(hero.templateDict(), stage);
    // The level is counted from the experience for the stage asked about, as the same experience
    // may mean another level there.
    const int level = Utils::countHeroLevel(hero.template_, hero.exp, stage);
    return std::floor(field(values, attribute.uuid) + field(values, attribute.upfield) * level);
}

} // namespace

Ref<VOBase> valuesAt(const Ref<HeroVO>& hero, double stage) {
    // Stage 1 reads upgrades[0], and below it the hero's own record serves. Past the last upgrade
    // the result is empty, which advancedValue() relies on.
    if (hero && stage >= 1)
        return hero->upgrades.value(toInt(stage) - 1);
    return hero;
}

Ref<HeroGrowupVO> gradeOf(const Ref<VOBase>& values) {
    return Utils::getHeroGroupIcon(field(values, "upAttack") + field(values, "upDefense") +
                                   field(values, "upMomentum") + field(values, "upTroop"));
}

double trainedValue(const PlayerHeroVO& hero, const AttrHeroVO& attribute) {
    const Value values = valuesOf(hero);
    const double trained = orZero(hero.get(attribute.pfield).toNumber());
    // Level 1 has gained no growth yet, hence level - 1: base 40, 5 trained points and growth 1.5
    // at level 11 give 40 + 5 + 15 = 60.
    return std::floor(field(values, attribute.uuid) + trained + (hero.level - 1) * field(values, attribute.upfield));
}

int proposedChange(const Ref<TrainingVO>& training, const AttrHeroVO& attribute) {
    return toInt(field(training, attribute.uuid + u'1'));
}

double potentialAfter(const PlayerHeroVO& hero, const Ref<TrainingVO>& training) {
    double potential = orZero(hero.potential);
    // A negative change gives potential back: 100 with changes of 5, -2, 0 and 0 leaves 97.
    for (const char* change : {"attack1", "defense1", "momentum1", "troop1"})
        potential -= field(training, change);
    return potential;
}

double awakenedValue(const PlayerHeroVO& hero, const AttrHeroVO& attribute, double steps) {
    // The factor is formed first, so 45 after four steps is 62, not 63.
    return std::floor(field(valuesOf(hero), attribute.uuid) * (1 + gainPerAwakening * orZero(steps)));
}

Change advancedValue(const PlayerHeroVO& hero, const AttrHeroVO& attribute) {
    const double stage = orZero(hero.stage), before = valueAtStage(hero, attribute, stage);
    // Without a next stage both figures are the same.
    return {before, valuesAt(hero.templateDict(), stage + 1) ? valueAtStage(hero, attribute, stage + 1) : before};
}

Transfer transfer(const PlayerHeroVO& target, const PlayerHeroVO& source, double rate) {
    const double exp = orZero(target.exp) + orZero(source.exp) * rate;
    const double before = toInt(target.level), after = Utils::countHeroLevel(target.template_, exp, target.stage);
    const double potential = orZero(target.potential);
    // Each level gained adds 30: from level 10 to 12 a potential of 50 becomes 110.
    return {{before, after}, {potential, potential + (after - before) * potentialPerLevel}};
}

} // namespace Growth
