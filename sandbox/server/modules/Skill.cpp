/*
 * Equips skills on heroes and feeds spare skills into another one to strengthen it. Both calls use
 * slotOf() to learn where a skill sits: ship() to empty its old slot, qualify() to refuse a
 * material that is in use.
 */
#include "server/frame/Module.h"

#include <cmath>

namespace sandbox {
namespace {

const QString innateSlot = "skill1";

struct Slot {
    Ref<PlayerHeroVO> hero;
    QString field;
};

/// Without a hero for a skill that nobody carries.
Slot slotOf(const PassportVO& player, const QString& key) {
    for (const auto& hero : player.playerheroList())
        for (const char* field : {"skill1", "skill2", "skill3"})
            if (hero->get(field) == key)
                return {hero, field};
    return {};
}

Ref<ZitemVO> ownedSkill(const Call& call, const QString& key) {
    const auto owned = call.player().getSkill(key);
    call.require(owned);
    return owned;
}

void ship(Call& call) {
    const QString key = ownedSkill(call, call.text(0))->id, field = call.text(2);
    const Slot former = slotOf(call.player(), key);
    // A skill nobody carries has an empty field here and passes. One in the innate slot can't be
    // moved, nor can that slot be a target.
    call.require(former.field != innateSlot && (field == u"skill2" || field == u"skill3"), "天赋技能");
    // The old slot is emptied before the new one is filled, so the skill never sits in two places.
    if (former.hero)
        former.hero->set(former.field, QString(""));
    call.hero(call.text(1)).set(field, key);
}

void qualify(Call& call) {
    const auto skill = ownedSkill(call, call.text(0));
    const Values materials = call.argument(1).items();
    call.require(!materials.empty() && materials.size() <= 6);
    for (const Value& key : materials) {
        const auto material = ownedSkill(call, key.text());
        call.require(material != skill && !slotOf(call.player(), material->id).hero, "已装备的技能");
        const auto grade = call.find<SkillVO>(material->item)->quality;
        // With an amount of 11, a rate of 2 and an exp of 5, a material adds floor(10 * 2 + 5) =
        // 25.
        skill->amount += std::floor((material->amount - 1) * grade->rate + grade->exp);
        put(call.player().skill, material->id, 0);
    }
}

const Module skill("skill", {.calls = {{"ship", ship}, {"qualify", qualify}}});

} // namespace
} // namespace sandbox
