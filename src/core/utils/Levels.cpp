/*
 * Converts raw experience and amounts into levels, progress texts, attribute values and costs.
 * Hero and skill levels share one path: a progress function finds the cost of each step, `climb`
 * pays the steps in turn, and the public functions return either the level or the text of that one
 * result, so the two agree. The remaining functions are separate lookups and formulas on the
 * static records.
 */
#include "core/utils/Levels.h"

#include "App.h"
#include "db/DataBase.h"
#include "db/enum/Enums.h"

#include <cmath>

namespace Utils {
namespace {

constexpr int topHeroLevel = 250;
constexpr int levelsPerHeroStep = 5;
constexpr int topSkillLevel = 10;

// The defaults, level 1 without text, are also the answer when data is missing.
struct Progress {
    int level = 1;
    QString text;
};

/// Pays one step after the other. Nothing when all are paid; the lowest progress when a cost is unknown.
std::optional<Progress> climb(double exp, int steps, auto costOf) {
    // With 150 experience and costs of 100 and 120, the first step leaves 50, which gives level 2
    // and "50/120". Experience equal to a cost pays it.
    double left = orZero(exp);
    for (int step = 0; step < steps; ++step) {
        const double cost = costOf(step);
        // Must come before the comparison: `left < cost` is false for NaN, and the subtraction
        // would then spoil `left` for the steps that follow.
        if (std::isnan(cost))
            return Progress();
        if (left < cost)
            return Progress{step + 1, toText(std::floor(left)) + u'/' + toText(std::ceil(cost))};
        left -= cost;
    }
    return std::nullopt;
}

double expAt(const Records<UpgradeExpVO>& steps, int index) {
    const auto step = steps.value(index);
    return step ? step->exp : unsetNumber;
}

Progress heroProgress(const QString& heroId, double exp, double stage) {
    const auto hero = App::db->get<HeroVO>(heroId);
    const auto curve = ExpConfigEnum::PLAYERHERO();
    if (!hero || !curve)
        return {};
    // Stage 1 uses the first upgrade, at index 0. Stage 0, or a stage without an upgrade record,
    // falls back to the hero's own `initExp`.
    const auto upgrade = hero->upgrades.value(toInt(stage - 1));
    const int factor = toInt(stage >= 1 && upgrade ? upgrade->initExp : hero->initExp);
    // Five steps in a row share one entry of the curve: steps 0 to 4 read entry 0, step 5 reads
    // entry 1.
    const auto costOf = [&](int step) { return expAt(curve->exps, step / levelsPerHeroStep) * factor; };
    return climb(exp, topHeroLevel, costOf).value_or(Progress{topHeroLevel, "MAX"});
}

Progress skillProgress(const QString& skillId, double exp) {
    const auto skill = App::db->get<SkillVO>(skillId);
    if (!skill)
        return {.level = 0};
    if (!skill->quality)
        return {};
    const auto& steps = skill->quality->exps;
    const auto costOf = [&](int step) { return expAt(steps, step); };
    return climb(exp, steps.size(), costOf).value_or(Progress{topSkillLevel, "max"});
}

} // namespace

int countHeroLevel(const QString& heroId, double exp, double stage) {
    return heroProgress(heroId, exp, stage).level;
}

QString getHeroExpStr(const QString& heroId, double exp, double stage) {
    return heroProgress(heroId, exp, stage).text;
}

int countSkillLevel(const QString& skillId, double exp) {
    return skillProgress(skillId, exp).level;
}

QString getSkillExpStr(const QString& skillId, double exp) {
    return skillProgress(skillId, exp).text;
}

int countEquipAttr(const Ref<EquipVO>& equip, double amount) {
    if (!equip)
        return 0;
    // The amount 2003 is stage 2, level 3. With `point` 100, `upPoint` 5 and an `enhance` of 0.5,
    // the base is 110 and the result 165.
    const int code = toInt(amount);
    const double base = equip->point + (code % 1000 - 1) * equip->upPoint;
    const auto stage = App::db->get<EquipStageVO>("equipstage_" + toText(code / 1000));
    // Not base × (1 + enhance), which rounds differently.
    return toInt(stage ? base + base * orZero(stage->enhance) : base);
}

// Both bounds are inclusive, so the first grade wins where two ranges touch. The result is never
// null.
Ref<HeroGrowupVO> getHeroGroupIcon(double growth) {
    for (const auto& grade : App::db->herogrowup)
        if (grade->from <= growth && growth <= grade->to)
            return grade;
    return Ref<HeroGrowupVO>::make();
}

// With `breakNum` 20 and `breakRate` 0.5, the first awakening takes 20 souls and the third, after
// two, takes 40.
int countBreakNum(double times, const HeroQualityVO& quality) {
    return toInt(quality.breakNum * (1 + quality.breakRate * orZero(times)));
}

Ref<HeroQualityVO> stageQuality(const Ref<HeroVO>& hero, double stage) {
    if (!hero || !hero->cat || !hero->cat->quality)
        return {};
    return hero->cat->quality->upgradeQuality.value(toInt(stage));
}

} // namespace Utils
