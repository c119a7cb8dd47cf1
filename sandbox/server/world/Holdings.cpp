/*
 * Creates and looks up what a player owns, kept in maps of his record under text keys. Equipment
 * and skills get numbered keys, so copies can coexist, while putStack overwrites what its key
 * held. Heroes name their pieces and partners by key, and the functions on line-ups and bonds
 * follow those keys back. The maps must exist before anything is added.
 */
#include "server/world/Holdings.h"

namespace sandbox {
namespace {

// Takes the lowest free number: the first equip_7 becomes equip_7:1 and the next equip_7:2.
QString putUnderFreeKey(ObjectVO& map, const QString& item, double amount) {
    for (int serial = 1;; ++serial)
        if (const QString key = item + ':' + QString::number(serial); !map.entries()->contains(key))
            return putStack(map, key, item, amount)->id;
}

// Slots hold keys of stacks, so the item is compared only after the lookup. A slot that leads to
// no stack counts as not worn.
bool wears(const PassportVO& player, const PlayerHeroVO& hero, const QString& item) {
    const auto holds = [&](const Ref<ZitemVO>& stack) { return stack && stack->item == item; };
    for (const QString& key : {hero.equip1, hero.equip2, hero.equip3, hero.equip4, hero.equip5})
        if (holds(player.getEquip(key)))
            return true;
    return holds(player.getSkill(hero.skill1)) || holds(player.getSkill(hero.skill2)) ||
           holds(player.getSkill(hero.skill3));
}

} // namespace

Ref<ObjectVO> newMap(const QString& id) {
    const auto map = Ref<ObjectVO>::make();
    map->id = id;
    return map;
}

// Fills only the map fields that are still unset, so existing maps keep their content.
void createMaps(CacheBase& record) {
    for (const Field& field : record.recordType()->fields)
        if (field.access->recordType == &ObjectVO::staticType && field.get(record).isNothing())
            field.set(record, newMap(field.name));
}

Ref<ZitemVO> putStack(ObjectVO& map, const QString& key, const QString& item, double amount) {
    const auto stack = Ref<ZitemVO>::make();
    stack->id = key;
    stack->item = item;
    stack->amount = amount;
    map.set(key, stack);
    return stack;
}

// Level 1 needs nothing, and level 3 the sum of the first two steps.
double playerExpAt(const DataBase& db, int level) {
    const auto& steps = db.get<ExpConfigVO>("expconfig_passport")->exps;
    double total = 0;
    for (int step = 0; step < level - 1; ++step)
        total += steps[step]->exp;
    return total;
}

// One step covers five levels: level 7 takes the first step five times and the second once, each
// times initExp.
double heroExpAt(const DataBase& db, const HeroVO& hero, int level) {
    const auto& steps = db.get<ExpConfigVO>("expconfig_playerhero")->exps;
    double total = 0;
    for (int step = 0; step < level - 1; ++step)
        total += steps[step / 5]->exp * toInt(hero.initExp);
    return total;
}

// The first copy doesn't count towards a step. With steps of 10 and 20, an amount of 10 is still
// level 1, 11 reaches level 2 and 31 level 3. Past the last step the level is 10.
int skillLevelOf(const SkillVO& skill, double amount) {
    double left = amount - 1;
    for (int level = 1; const auto& step : skill.quality->exps) {
        if ((left -= step->exp) < 0)
            return level;
        ++level;
    }
    return 10;
}

Ref<PlayerHeroVO> addHero(const DataBase& db, PassportVO& player, const QString& heroId, int level) {
    const HeroVO& record = *db.get<HeroVO>(heroId);
    const auto hero = Ref<PlayerHeroVO>::make();
    // Built from the hero's id, so adding the same hero again replaces him.
    hero->id = "playerhero:" + heroId;
    hero->template_ = heroId;
    hero->level = level;
    hero->exp = heroExpAt(db, record, level);
    hero->stage = hero->breakup = hero->attack1 = hero->defense1 = hero->troop1 = hero->momentum1 = 0;
    hero->potential = record.cat->quality->potential;
    hero->skill1 = addSkill(player, record.skill->id);
    player.playerhero->set(hero->id, hero);
    return hero;
}

QString addEquip(PassportVO& player, const QString& equipId, double amount) {
    return putUnderFreeKey(*player.equip, equipId, amount);
}

QString addSkill(PassportVO& player, const QString& skillId, double amount) {
    return putUnderFreeKey(*player.skill, skillId, amount);
}

// Accepts both forms of a line-up: keys in a player's own record, and whole heroes in a public
// one. Keys without a hero are skipped, so the list can be shorter than the line-up.
Records<PlayerHeroVO> stagedHeroes(const PassportVO& player) {
    Records<PlayerHeroVO> heroes;
    for (const Value& entry : player.stagefighter)
        if (const auto hero = entry.isText() ? player.getPlayerhero(entry.text()) : entry.as<PlayerHeroVO>())
            heroes.push_back(hero);
    return heroes;
}

// Partners of staged heroes count as fielded too.
bool isFielded(const PassportVO& player, const QString& heroKey) {
    return std::ranges::any_of(stagedHeroes(player),
                               [&](const auto& hero) { return hero->id == heroKey || hero->partner == heroKey; });
}

void refreshRelations(const DataBase& db, PassportVO& player) {
    const auto present = [&](const auto& hero) { return isFielded(player, "playerhero:" + hero->id); };
    for (const auto& hero : player.playerheroList()) {
        QStringList active;
        // A bond without friends asks only for the worn item, even off the field. One with friends
        // needs the hero and all of them fielded.
        for (const auto& bond : db.get<HeroVO>(hero->template_)->relations)
            if (bond->friends.empty() ? wears(player, *hero, bond->wear->id)
                                      : isFielded(player, hero->id) && std::ranges::all_of(bond->friends, present))
                active.append(bond->id);
        // An empty text, unlike an unset one, clears the client's copy.
        hero->relations = active.empty() ? QString("") : active.join(':');
    }
}

Ref<PassportVO> publicRecordOf(const PassportVO& player) {
    const auto shown = Ref<PassportVO>::make();
    for (const char* field : {"id", "name", "level", "vip", "playerhero", "skill", "equip", "equiptimeout", "tech0",
                              "tech1", "techstars", "ladderrank"})
        shown->set(field, player.get(field));
    // Stored as whole heroes here, not as keys.
    for (const auto& hero : stagedHeroes(player))
        shown->stagefighter.push_back(hero);
    return shown;
}

} // namespace sandbox
