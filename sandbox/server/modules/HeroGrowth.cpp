/*
 * Makes heroes stronger at the cost of items, souls or other heroes. Training takes two calls: the
 * first pays and rolls, leaving the result in the role's notes, and the second applies it. The
 * notes also sum up the elixirs spent on a hero, which a transfer hands back when that hero is
 * given up. Awakening and advancement alternate: a hero must be awakened to the limit of its stage
 * before it advances, and then starts again from zero.
 */
#include "server/frame/Chance.h"
#include "server/frame/Module.h"
#include "server/world/Holdings.h"

#include <cmath>

// Training, transfer, awakening and advancement.
namespace sandbox {
namespace {

constexpr const char* elixir = "proptype_training";
constexpr double potentialPerLevel = 30;

// Null when the list has no such stage, which `upgrade` uses to recognise the highest one.
Ref<HeroQualityVO> qualityAt(const Call& call, const PlayerHeroVO& hero, double stage) {
    return call.find<HeroVO>(hero.template_)->cat->quality->upgradeQuality.value(toInt(stage));
}

QString elixirsSpentOn(const PlayerHeroVO& hero) {
    return "elixirs:" + hero.id;
}

void trainingreq(Call& call) {
    const PlayerHeroVO& hero = call.hero(call.text(0));
    const auto mode = call.record<HeroTrainingVO>(1);
    call.require(hero.potential > 0, "潜力不足");
    call.pay(elixir, mode->training);
    call.pay("attruse_m2", mode->m2);
    addTo(call.role.notes, elixirsSpentOn(hero), mode->training);

    const auto training = Ref<TrainingVO>::make();
    training->heroid = hero.id;
    // A working copy: the hero stays as it is until the player confirms. Another request replaces
    // the waiting result, while its elixirs are added to the sum all the same.
    double potential = hero.potential;
    for (const auto& attribute : call.db.attrhero) {
        const double roll = drawByWeight(call.realm.random, mode->xrange)->value;
        // No attribute falls below zero and no gain exceeds the potential left. With potential 10
        // and rolls of 6, 8 and -3, the changes are 6, 4 and, if the third attribute is at least
        // 3, -3, which frees 3 points for the next one.
        const double change = std::clamp(roll, -orZero(hero.get(attribute->pfield).toNumber()), potential);
        training->set(attribute->pfield, change);
        potential -= change;
    }
    call.role.notes.set("training", training);
    call.answerRoot("training", training);
}

void trainingconfirm(Call& call) {
    const Value training = call.role.notes["training"];
    call.require(training.truthy());
    PlayerHeroVO& hero = call.hero(training["heroid"].text());
    for (const auto& attribute : call.db.attrhero) {
        const double change = training[attribute->pfield].toNumber();
        hero.set(attribute->pfield, orZero(hero.get(attribute->pfield).toNumber()) + change);
        hero.potential -= change;
    }
    // Clearing the note keeps one training from being applied twice.
    put(call.role.notes, "training", {});
}

void transfer(Call& call) {
    const auto item = call.record<ItemTransferVO>(0);
    PlayerHeroVO& target = call.hero(call.text(1));
    const PlayerHeroVO& source = call.hero(call.text(2));
    call.require(&target != &source);
    call.require(!isFielded(call.player(), source.id), "阵中的武将");
    call.pay(item->id);

    // Kept from before the experience arrives, as potential is due for the levels gained: from 12
    // to 15 it is 3 * 30 = 90.
    const double level = target.level;
    call.giveExp(target, std::floor(source.exp * item->rate));
    target.potential += std::max(0.0, target.level - level) * potentialPerLevel;
    call.give(elixir, numberIn(call.role.notes, elixirsSpentOn(source)));
    put(call.role.notes, elixirsSpentOn(source), 0);
    put(call.player().skill, source.skill1, {});
    // The source goes last, because its experience, elixirs and skill are read through a reference
    // until here.
    put(call.player().playerhero, call.text(2), {});
}

void breakup(Call& call) {
    PlayerHeroVO& hero = call.hero(call.text(0));
    const auto quality = qualityAt(call, hero, hero.stage);
    call.require(hero.breakup < quality->breakMax, "已达上限");
    // The price rises with the awakenings already done. With `breakNum` 10 and `breakRate` 0.25
    // they cost 10, 12 (from 12.5) and 15 souls.
    call.pay("itemsoul_" + call.find<HeroVO>(hero.template_)->uuid,
             std::trunc(quality->breakNum * (1 + quality->breakRate * hero.breakup)));
    ++hero.breakup;
    hero.potential += quality->potentialbreak;
}

void upgrade(Call& call) {
    PlayerHeroVO& hero = call.hero(call.text(0));
    // Taken at the old stage, whose limit, stone and amount apply to leaving it.
    const auto quality = qualityAt(call, hero, hero.stage);
    call.require(qualityAt(call, hero, hero.stage + 1), "最高品质");
    call.require(hero.breakup >= quality->breakMax, "尚未充分觉醒");
    call.pay(quality->upgradeStone->id, quality->upgradeAmount);
    ++hero.stage;
    hero.breakup = 0;
    // The new stage has a level curve of its own.
    call.giveExp(hero, 0);
}

const Module hero("hero", {.calls = {{"trainingreq", trainingreq},
                                     {"trainingconfirm", trainingconfirm},
                                     {"transfer", transfer},
                                     {"breakup", breakup},
                                     {"upgrade", upgrade}}});

} // namespace
} // namespace sandbox
