/*
 * Gives out heroes for currency or for souls. Single and tenfold draws share one routine that
 * picks a grade, then a hero of it, and tells the screen whether the hero is new or came as souls.
 * `enrolltimes` counts the draws by kind, and the single draw reads it to decide when the best
 * grade is due.
 */
#include "server/frame/Chance.h"
#include "server/frame/Module.h"
#include "server/world/Holdings.h"

// Recruitment, by draws and from souls.
namespace sandbox {
namespace {

constexpr double hour = 3600;

bool owns(const Call& call, const HeroVO& hero) {
    return bool(call.player().getPlayerhero("playerhero:" + hero.id));
}

/// A `lucky` draw is of the kind's best grade and, while there is one, a hero that the player lacks.
Value draw(Call& call, const HeroEnrollVO& kind, bool lucky) {
    const auto grade =
        lucky ? kind.cat : drawByWeight(call.realm.random, kind.rules, &EnrollRuleVO::heroscore1)->quality;
    Records<HeroVO> lacking;
    for (const auto& hero : grade->heroes)
        if (!owns(call, *hero))
            lacking.push_back(hero);
    const auto hero = call.realm.random.pick(lucky && !lacking.empty() ? lacking : grade->heroes);
    // Ownership is read before the grant, since afterwards the player would own the hero in either
    // case.
    const bool souls = owns(call, *hero);
    call.grant(hero->id);
    return Value::object({{"hero", hero->id}, {"cat", souls ? "soul" : "hero"}});
}

void enroll(Call& call) {
    const auto kind = call.record<HeroEnrollVO>(0);
    const bool adviser = kind->uuid == "adviser";
    call.require(adviser || kind->uuid == "wanli");
    PassportVO& player = call.player();
    // A reference, so the assignment below moves the timer on the player's record. A paid draw
    // leaves the timer alone.
    double& freeAt = adviser ? player.adviser : player.wanli;
    if (freeAt > call.now())
        call.pay("attruse_m2", kind->cost);
    else
        freeAt = call.now() + (adviser ? 24 : 2) * hour / (player.vip > 1 ? 2 : 1);

    // The screen promises the best grade for the draw after the first free one.
    const bool lucky = numberIn(player.enrolltimes, kind->id) == (adviser ? 1 : 0);
    // `lucky` had to be settled from the count before this draw, which is added below.
    call.answer.set("enroll", draw(call, *kind, lucky));
    addTo(player.enrolltimes, kind->id, 1);
}

void enroll10(Call& call) {
    const auto kind = call.find<HeroEnrollVO>("heroenroll_shilian");
    call.pay("attruse_m2", kind->cost);
    Values results;
    while (results.size() < 10)
        results.push_back(draw(call, *kind, results.empty()));
    call.answer.set("enrolls", Value::list(results));
    addTo(call.player().enrolltimes, kind->id, 1);
}

void buy(Call& call) {
    // The price is in souls of this very hero, and its amount depends on the hero's grade.
    const auto hero = call.record<HeroVO>(0);
    call.require(!owns(call, *hero), "已经拥有");
    call.pay("itemsoul_" + hero->uuid, hero->cat->quality->recruitNum);
    call.grant(hero->id);
}

const Module hero("hero", {.calls = {{"enroll", enroll}, {"enroll10", enroll10}, {"buy", buy}}});

} // namespace
} // namespace sandbox
