/*
 * Works out a skill's level, effect, chance and worth as material. Effect and chance grow in even
 * steps from level 1, and isBoost decides whether the effect reads as a percentage or as a whole
 * number.
 */
#include "game/common/group/skill/SkillValues.h"

#include "core/utils/Levels.h"
#include "db/enum/Enums.h"

#include <cmath>

namespace {

QString percent(double fraction) {
    return QString::number(wholePercent(fraction)) + "%";
}

} // namespace

int Skills::levelOf(const ZitemVO& owned) {
    return Utils::countSkillLevel(owned.item, owned.amount - 1);
}

bool Skills::isBoost(const SkillVO& skill) {
    return skill.target && skill.target == SkillTargetEnum::MYSINGLE();
}

QString Skills::effectName(const SkillVO& skill) {
    if (isBoost(skill))
        return skill.enhance ? skill.enhance->name.left(2) + "增加" : QString();
    return skill.target ? skill.target->name : QString();
}

QString Skills::valueText(const SkillVO& skill, int level) {
    // Level 1 has no growth yet: with basic 200 and growth 12, level 3 gives 200 + 12 * 2 = 224.
    const double value = skill.basic + skill.growth * (level - 1);
    return isBoost(skill) ? percent(value) : toText(std::floor(orZero(value)));
}

QString Skills::chanceText(const SkillVO& skill, int level) {
    return percent(skill.incidence + skill.incidenceenhance * (level - 1));
}

double Skills::materialExp(const SkillVO& skill, double amount) {
    // With amount 101, rate 0.5 and exp 20 this gives 100 * 0.5 + 20 = 70. A skill without a
    // quality is worth 0.
    return skill.quality ? std::floor(orZero((amount - 1) * skill.quality->rate + skill.quality->exp)) : 0;
}
