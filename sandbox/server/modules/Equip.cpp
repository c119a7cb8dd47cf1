#include "server/frame/Module.h"

namespace sandbox {
namespace {

constexpr int artifactSlot = 4;

QString slotField(int slot) {
    return "equip" + QString::number(slot + 1);
}

/// Null for a piece that lies in the bag.
Ref<PlayerHeroVO> wearerOf(const PassportVO& player, const QString& key, int slot) {
    for (const auto& hero : player.playerheroList())
        if (hero->get(slotField(slot)) == key)
            return hero;
    return {};
}

bool bearsArtifacts(const Call& call, const PlayerHeroVO& hero) {
    return call.find<HeroVO>(hero.template_)->cat->quality->upgradeQuality[toInt(hero.stage)]->uuid == "4";
}

/// Fills each slot with the strongest piece that no other hero wears.
void shipall(Call& call) {
    PlayerHeroVO& hero = call.hero(call.text(0));
    std::map<int, double> strongest;
    for (const auto& piece : call.player().equipList()) {
        const auto equip = call.find<EquipVO>(piece->item);
        const int slot = toInt(equip->type->uuid), amount = toInt(piece->amount);
        const auto wearer = wearerOf(call.player(), piece->id, slot);
        if ((wearer && wearer.get() != &hero) || (slot == artifactSlot && !bearsArtifacts(call, hero)))
            continue;
        const double strength = orZero(equip->point) + amount % 1000 * std::max(1.0, orZero(equip->upPoint));
        if (strength > strongest[slot]) {
            strongest[slot] = strength;
            hero.set(slotField(slot), piece->id);
        }
    }
}

const Module equip("equip", {.calls = {{"shipall", shipall}}});

} // namespace
} // namespace sandbox
