/*
 * Turns the player's cached heroes, souls, skills and equipment into flat rows for lists to show
 * and sort. A finder walks one list of `App::db->passport`, looks up the static records behind the
 * entries, drops what the filters exclude and keeps the cache's order. `findHeroSouls` builds on
 * `findHeros`, while the skill and equipment finders use `holders` to learn who carries a thing.
 * The cache is only read, so rows must be built again after it changes.
 */
#include "core/utils/Holdings.h"

#include "App.h"
#include "core/utils/Levels.h"
#include "db/DataBase.h"

#include <cmath>

namespace Utils {
namespace {

// Turns the grade number round so that a larger result is a better grade: uuid "0" gives 1, uuid
// "3" gives -2.
double qualOf(const QualityVO& quality) {
    return 1.0 - toInt(quality.uuid);
}

// Also proves that `cat` and `cat->quality` exist, which `findHeros` and `findHeroSouls` rely on
// when they dereference them.
bool isOfType(const Ref<HeroVO>& hero, const QString& typeId) {
    return hero && hero->cat && hero->cat->quality && hero->cat->type && hero->cat->type->id == typeId;
}

// The first slot that matches decides: 2 when it names the hero itself, 1 when its fighter has the
// hero as partner.
int lineUpRole(const PassportVO& player, const QString& heroId) {
    for (const Value& slot : player.stagefighter) {
        if (slot.text() == heroId)
            return 2;
        if (const auto fighter = player.getPlayerhero(slot.text()); fighter && fighter->partner == heroId)
            return 1;
    }
    return 0;
}

/// The keys held in those slots of any hero, each with the name of the last hero that holds it.
QHash<QString, QString> holders(std::initializer_list<QString PlayerHeroVO::*> slots) {
    QHash<QString, QString> names;
    for (const auto& hero : App::db->passport->playerheroList()) {
        const auto record = hero->templateDict();
        // Never null: a thing worn by an unknown hero is still worn, and must not be sold or fed to another.
        const QString name = record && !record->name.isEmpty() ? record->name : hero->id;
        for (const auto slot : slots)
            if (const QString& key = (*hero).*slot; !key.isEmpty())
                names.insert(key, name);
    }
    return names;
}

// An empty `exceptId` or `wantedType` switches off its own test only.
bool passes(const QString& id, const QString& exceptId, const QString& type, const QString& wantedType) {
    return (exceptId.isEmpty() || id != exceptId) && (wantedType.isEmpty() || type == wantedType);
}

} // namespace

HeroRows findHeros(const QString& typeId, bool fullyAwakened) {
    const PassportVO& player = *App::db->passport;
    HeroRows rows;
    for (const auto& hero : player.playerheroList()) {
        const auto record = hero->templateDict();
        const auto quality = stageQuality(record, hero->stage);
        if (!quality || !isOfType(record, typeId))
            continue;
        // The negated `>=` also drops a hero whose `breakMax` is unset, since a comparison with
        // NaN is false; a plain `<` would keep it.
        if (fullyAwakened && !(orZero(hero->breakup) >= record->cat->quality->breakMax))
            continue;
        rows.push_back({.id = hero->id,
                        .item = record->id,
                        .name = record->name,
                        .lv = orZero(hero->level),
                        .exp = orZero(hero->exp),
                        .breakup = orZero(hero->breakup),
                        .quality = quality,
                        .qualName = quality->name,
                        .qualId = quality->id,
                        .qual = orZero(quality->order),
                        .isstage = lineUpRole(player, hero->id)});
    }
    return rows;
}

SoulRows findHeroSouls(const QString& typeId, bool owned) {
    const HeroRows heroes = findHeros(typeId);
    SoulRows rows;
    for (const auto& stack : App::db->passport->soulList()) {
        const auto record = App::db->get<HeroVO>(stack->id);
        // Once the next check has passed, `owned` guarantees that this points at a row. Otherwise
        // it is the end iterator and must not be dereferenced.
        const auto hero = std::ranges::find(heroes, stack->item, &HeroRow::item);
        if (!isOfType(record, typeId) || (hero != heroes.end()) != owned)
            continue;
        const HeroQualityVO& base = *record->cat->quality;
        // An owned hero needs the souls of its next awakening, by the quality of its stage, which
        // is never null in a row of `findHeros`. The others need the recruitment number of their
        // base quality.
        const double need = owned ? countBreakNum(hero->breakup, *hero->quality) : base.recruitNum;
        rows.push_back({.id = "playerhero:" + stack->id,
                        .item = stack->item,
                        .amount = orZero(stack->amount),
                        .need = need,
                        .qualName = base.name,
                        .qual = qualOf(base),
                        .have = owned,
                        .isstage = owned ? hero->isstage : 0,
                        .complete = stack->amount >= need});
    }
    return rows;
}

SkillRows findSkills(const QString& exceptId, const QString& typeId) {
    const auto innate = holders({&PlayerHeroVO::skill1});
    const auto fitted = holders({&PlayerHeroVO::skill2, &PlayerHeroVO::skill3});
    SkillRows rows;
    for (const auto& stack : App::db->passport->skillList()) {
        SkillRow row{
            .id = stack->id, .item = stack->item, .amount = orZero(stack->amount), .heroName = fitted.value(stack->id)};
        // A missing record or quality only leaves defaults in the row; a missing type drops the
        // row once `typeId` is set.
        const auto skill = App::db->get<SkillVO>(stack->item);
        if (skill && skill->type)
            row.type = skill->type->id;
        if (skill && skill->quality) {
            row.qualName = skill->quality->name;
            row.qual = qualOf(*skill->quality);
        }
        if (!innate.contains(row.id) && passes(row.id, exceptId, row.type, typeId))
            rows.push_back(std::move(row));
    }
    return rows;
}

EquipRows findEquips(const QString& typeId, const QString& exceptId) {
    using Hero = PlayerHeroVO;
    const auto worn = holders({&Hero::equip1, &Hero::equip2, &Hero::equip3, &Hero::equip4, &Hero::equip5});
    EquipRows rows;
    for (const auto& stack : App::db->passport->equipList()) {
        const auto equip = App::db->get<EquipVO>(stack->item);
        if (!equip || !equip->type || !equip->quality || !passes(stack->id, exceptId, equip->type->id, typeId))
            continue;
        // `att` counts the whole amount as levels, so that higher stages sort above lower ones:
        // with `point` 100 and `upPoint` 5, the amount 2003 gives 100 + 2002 × 5 = 10110, where
        // `countEquipAttr` starts from level 3 and gets 110.
        rows.push_back({.id = stack->id,
                        .item = stack->item,
                        .amount = orZero(stack->amount),
                        .uuid = equip->uuid,
                        .typeId = equip->type->id,
                        .qualityId = equip->quality->id,
                        .qualName = equip->quality->name,
                        .qual = qualOf(*equip->quality),
                        .pieceItem = bool(App::db->getDataById("itempiece_" + equip->uuid)),
                        .heroName = worn.value(stack->id),
                        .att = orZero(std::floor(equip->point + (stack->amount - 1) * equip->upPoint))});
    }
    return rows;
}

// `field` picks the column to compare, such as `&EquipRow::uuid`. At most one row comes back even
// when more match.
EquipRows FilterSellEquipArray(const EquipRows& rows, QString EquipRow::*field, const QString& value) {
    for (const EquipRow& row : rows)
        if (row.*field == value && row.heroName.isEmpty())
            return {row};
    return {};
}

} // namespace Utils
