/*
 * Adds the records and fields that can be worked out from the loaded ones. addCompanions reads
 * just plain fields of heroes, equipment and skills, so it can run before references are resolved.
 * completeRecords follows references, such as from a hero to its cat and quality, and so needs
 * them linked; it also counts on the souls, fragments and sets of the first step. New records go
 * through addRecord, which refuses an id that is already taken.
 */
#include "compiler/Derived.h"

#include "compiler/Source.h"
#include "db/DataBase.h"

#include <cmath>

namespace pack {
namespace {

template <class T>
Ref<T> addRecord(DataBase& db, const QString& idPrefix, const QString& uuid, const QString& name) {
    const auto record = Ref<T>::make();
    record->id = idPrefix + uuid;
    record->uuid = uuid;
    record->name = name;
    if (db.getDataById(record->id))
        throw DataError(record->id, "duplicate id: this record is derived");
    db.add(record);
    return record;
}

void addStages(DataBase& db, HeroVO& hero) {
    // Four entries in upgradeQuality make stages 1 to 3, with the ids .upgrades.0 to .upgrades.2
    // and the factors 1.25, 1.5 and 1.75.
    for (int stage = 1; stage < hero.cat->quality->upgradeQuality.size(); ++stage) {
        const auto values = addRecord<UpgradeVO>(db, hero.id + ".upgrades.", QString::number(stage - 1), hero.name);
        // The same curve at every stage, so that advancing never costs a level.
        values->initExp = hero.initExp;
        // An attribute names two fields to scale, by its uuid and by its upfield. A value of 101
        // gives 126.25 at stage 1 and is stored as 126.
        for (const auto& attribute : db.attrhero)
            for (const QString& field : {attribute->uuid, attribute->upfield})
                values->set(field, std::round(hero.get(field).toNumber() * (1 + 0.25 * stage)));
        hero.upgrades.push_back(values);
    }
}

/// With the next hero of the same force.
void addBond(DataBase& db, int index) {
    HeroVO& hero = *db.hero[index];
    // The steps wrap around the list without reaching the hero itself: with 5 heroes, index 3
    // tries 4, 0, 1, 2. Pushing a bond ends the loop, and a hero that already has relations gets
    // none.
    for (int step = 1; step < db.hero.size() && hero.relations.empty(); ++step) {
        const Ref<HeroVO> other = db.hero[(index + step) % db.hero.size()];
        if (other->force != hero.force)
            continue;
        const auto bond = addRecord<RelationVO>(db, hero.id + '.', "0", "同袍之谊");
        bond->friends = {other};
        bond->enhance = db.attrhero[index % db.attrhero.size()];
        bond->rate = 0.1;
        hero.relations.push_back(bond);
    }
}

void completeHeroes(DataBase& db) {
    for (int index = 0; const auto& hero : db.hero) {
        addStages(db, *hero);
        addBond(db, index++);
        hero->cat->heroes.push_back(hero);
        // Souls use the equipment's four grades.
        db.get<ItemSoulVO>("itemsoul_" + hero->uuid)->quality =
            db.get<EquipQualityVO>("equipquality_" + hero->cat->quality->uuid);
    }
}

} // namespace

void addCompanions(DataBase& db) {
    for (const auto& hero : db.hero)
        addRecord<ItemSoulVO>(db, "itemsoul_", hero->uuid, hero->name + "魂魄")->desc =
            "集齐可招募" + hero->name + "，也可用于觉醒。";
    // A fragment is made where the timeout is zero. The timeout and name are those of the table
    // row, since additions are applied later.
    for (const auto& equip : db.equip)
        if (!isNonZero(equip->timeout))
            addRecord<ItemPieceVO>(db, "itempiece_", equip->uuid, equip->name)->desc =
                "集齐可重铸" + equip->name + "，也可用于熔炼同类装备。";
    for (const auto& skill : db.skill) {
        const auto set = addRecord<PieceSkillVO>(db, "pieceskill_", skill->uuid, skill->name + "残章");
        set->desc = "集齐一套可合成" + skill->name + "。";
        set->skill = skill;
    }
}

void completeRecords(DataBase& db) {
    completeHeroes(db);
    for (const auto& equip : db.equip)
        equip->quality->items.push_back(equip);
    for (const auto& piece : db.itempiece) {
        // A fragment has the uuid of its equipment. If that has a quality of order 3, require
        // becomes 15.
        piece->quality = db.get<EquipVO>("equip_" + piece->uuid)->quality;
        piece->require = 5 * piece->quality->order;
    }
    for (const auto& set : db.pieceskill) {
        set->skill->quality->items.push_back(set->skill);
        // The quality's uuid has to be a number: 2 gives an amount of 4.
        set->amount = 6 - toInt(set->skill->quality->uuid);
        set->piece = db.piece.front();
    }
    for (const auto& tech : db.tech)
        tech->techtype->teches.push_back(tech);
    // The action "shop_buy" gets the module "shop".
    for (const auto& action : db.action)
        action->module = action->uuid.section('_', 0, 0);
    // Where two tasks share an action, the later one stays.
    for (const auto& task : db.homework)
        task->action->homework = task;
}

} // namespace pack
