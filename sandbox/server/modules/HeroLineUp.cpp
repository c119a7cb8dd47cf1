/*
 * Places heroes and their partners in the line-up. `stagefighter` lists hero ids by position, with
 * an empty text for a vacant one, while the partner's id is stored on the hero. Whenever heroes
 * change places, the partners are therefore swapped between them, so that they stay with the
 * position.
 */
#include "server/frame/Module.h"
#include "server/world/Holdings.h"

// Who stands where. A partner belongs to the position, whoever holds it.
namespace sandbox {
namespace {

// Refuses a position that does not exist or needs a higher player level; `shipPartner` also checks
// the level that the partner's place asks for.
const StagePosVO& openPosition(const Call& call, int position) {
    const auto stage = call.find<HeroTypeVO>("herotype_fighter")->stages.value(position);
    call.require(stage && stage->level <= call.player().level, "尚未开启");
    return *stage;
}

Ref<PlayerHeroVO> heroAt(const Call& call, int position) {
    return call.player().getPlayerhero(call.player().stagefighter.value(position).text());
}

void ship(Call& call) {
    PlayerHeroVO& hero = call.hero(call.text(0));
    const int position = call.integer(1);
    openPosition(call, position);
    call.require(!isFielded(call.player(), hero.id), "已在阵中");

    if (const auto relieved = heroAt(call, position))
        std::swap(hero.partner, relieved->partner);
    Values& lineUp = call.player().stagefighter;
    // Fills the gap with vacant places: shipping to position 3 in a line-up of one adds positions
    // 1 to 3 before the last is set.
    while (!lineUp.has(position))
        lineUp.push_back("");
    lineUp[position] = hero.id;
}

void replace(Call& call) {
    const int place = call.integer(1), present = call.integer(2);
    const auto first = heroAt(call, place), second = heroAt(call, present);
    call.require(first && second);
    // Both swaps belong together: the heroes trade places, and each takes over the partner that
    // stood at its new one.
    std::swap(first->partner, second->partner);
    std::swap(call.player().stagefighter[place], call.player().stagefighter[present]);
}

void shipPartner(Call& call) {
    const PlayerHeroVO& partner = call.hero(call.text(0));
    const auto hero = heroAt(call, call.integer(1));
    call.require(hero);
    call.require(openPosition(call, call.integer(1)).partner <= call.player().level, "尚未开启");
    call.require(!isFielded(call.player(), partner.id), "已在阵中");
    hero->partner = partner.id;
}

const Module hero("hero", {.calls = {{"ship", ship}, {"replace", replace}}});
const Module partner("partner", {.calls = {{"ship", shipPartner}}});

} // namespace
} // namespace sandbox
