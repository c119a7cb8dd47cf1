/*
 * Turns a player's record or the game's data into a LineUp: fighters with attributes and skills,
 * plus a buff and a debuff technology. A player's side goes through attributesOf(), which adds up
 * growth, equipment, partner, stars and bonds. War battles, robots and stages go through
 * enemies(), which derives strength from a single level, while the world boss is copied as it
 * stands. refreshHeroes() stores the same totals, rounded down, on the player's heroes. The
 * player's lineUpOf() reads each hero's relations without renewing them, so refreshRelations()
 * must have run after the last change.
 */
#include "server/world/Fight.h"
#include "server/world/Holdings.h"

#include <cmath>

namespace sandbox {
namespace {

// Level 1 values of an enemy that is no HeroVO; enemies() scales them up.
constexpr Attributes soldier{.attack = 52, .defense = 36, .troop = 230, .momentum = 36};
// Added per level above the first, so a soldier of level 11 has twice the starting values.
constexpr double soldierGrowth = 0.1;
/// The data's heroes fight below their strength, as befits those who are there to be beaten.
constexpr double enemyHeroShare = 0.85;
// Taken of the partner's own attributes, before the partner's equipment, stars or bonds.
constexpr double partnerShare = 0.1;
// Each breakup adds this share of the level 1 value: with 200 attack at level 1, a breakup of 3
// gives 60.
constexpr double awakeningShare = 0.1;
constexpr double levelsPerBattle = 1.4;

// Stage 1 reads upgrades[0]. Stage 0, or a stage without an upgrade entry, falls back on the
// hero's base record. Growth counts from level 1, which adds nothing.
Attributes grownAttributes(const DataBase& db, const HeroVO& hero, int stage, double level) {
    const Value values =
        hero.upgrades.has(stage - 1) ? Value(hero.upgrades[stage - 1]) : Value(db.get<HeroVO>(hero.id));
    Attributes grown;
    for (const auto& attribute : db.attrhero)
        grown[*attribute] = values[attribute->uuid].toNumber() + (level - 1) * values[attribute->upfield].toNumber();
    return grown;
}

// Awakening is reckoned from the level 1 values of the current stage, so its bonus rises with the
// stage but not with the level.
Attributes ownAttributes(const DataBase& db, const PlayerHeroVO& hero) {
    Attributes own = grownAttributes(db, *db.get<HeroVO>(hero.template_), toInt(hero.stage), hero.level);
    Attributes base = grownAttributes(db, *db.get<HeroVO>(hero.template_), toInt(hero.stage), 1);
    for (const auto& attribute : db.attrhero)
        own[*attribute] +=
            orZero(hero.get(attribute->pfield).toNumber()) + awakeningShare * orZero(hero.breakup) * base[*attribute];
    return own;
}

// The amount holds stage and level in one number: 2015 is level 15 of "equipstage_2". The main
// attribute grows from level 1 and is multiplied by the stage. The special bonuses count the full
// level and ignore the stage. Without a stage record the factor is 1.
void addEquipment(const DataBase& db, const ZitemVO& stack, Attributes& total) {
    const EquipVO& equip = *db.get<EquipVO>(stack.item);
    const int level = toInt(stack.amount) % 1000;
    const auto stage = db.get<EquipStageVO>("equipstage_" + QString::number(toInt(stack.amount) / 1000));
    if (equip.type->enhance)
        total[*equip.type->enhance] += (equip.point + (level - 1) * equip.upPoint) * (stage ? 1 + stage->enhance : 1);
    for (const auto& bonus : equip.special)
        total[*bonus->enhance] += bonus->point + level * bonus->upPoint;
}

// The technology's strength is the number of the player's stars whose id has this technology's id
// before the first dot.
LineUp::Technology technologyOf(const DataBase& db, const PassportVO& player, const QString& id) {
    const auto belongs = [&](const QString& star) { return star.section('.', 0, 0) == id; };
    return {db.get<TechVO>(id), int(std::ranges::count_if(player.techstars, belongs))};
}

LineUp enemies(const DataBase& db, const Values& characters, double level, Ref<TechVO> buff = {},
               Ref<TechVO> debuff = {}) {
    // Sets the skills and both technologies: level 20 gives tier 2, hence skills of level 3.
    const int tier = toInt(level / 10);
    LineUp side{.buff = {buff, tier}, .debuff = {debuff, tier}};
    for (const Value& character : characters) {
        Fighter fighter{character["id"].text(), soldier};
        if (const auto hero = character.as<HeroVO>()) {
            fighter.attributes = grownAttributes(db, *hero, 0, level);
            fighter.attributes.scale(enemyHeroShare);
            fighter.skills.push_back({hero->skill, 1 + tier});
        } else {
            // At level 30 this is 3.9, and the equipment factor below is 1 + 0.15 + 0.3 = 1.45, so
            // an attack of 52 ends at about 294.
            fighter.attributes.scale(1 + soldierGrowth * (level - 1));
        }
        // Stands in for the equipment that a player of this level has.
        fighter.attributes.scale(1 + level / 200 + level * level / 3000);
        side.fighters.push_back(fighter);
    }
    return side;
}

} // namespace

// Returns a reference, so callers can add to the attribute in place. Whatever is not attack,
// defense or troop lands on momentum.
double& Attributes::operator[](const AttrHeroVO& attribute) {
    const QString& name = attribute.uuid;
    return name == "attack" ? attack : name == "defense" ? defense : name == "troop" ? troop : momentum;
}

void Attributes::scale(double factor) {
    for (double* value : {&attack, &defense, &troop, &momentum})
        *value *= factor;
}

Attributes attributesOf(const DataBase& db, const PassportVO& owner, const PlayerHeroVO& hero) {
    Attributes total = ownAttributes(db, hero);
    for (const QString& key : {hero.equip1, hero.equip2, hero.equip3, hero.equip4, hero.equip5})
        if (const auto stack = owner.getEquip(key))
            addEquipment(db, *stack, total);
    if (const auto partner = owner.getPlayerhero(hero.partner)) {
        Attributes help = ownAttributes(db, *partner);
        for (const auto& attribute : db.attrhero)
            total[*attribute] += partnerShare * help[*attribute];
    }
    for (const QString& id : owner.techstars)
        if (const auto star = db.get<StarVO>(id))
            total[*star->attrhero] += star->basic;
    // Bonds come last because they multiply the whole sum. Two on the same attribute compound:
    // rates of 0.1 and 0.2 give 1.32, not 1.3.
    for (const QString& id : hero.relations.split(':'))
        if (const auto bond = db.get<RelationVO>(id))
            total[*bond->enhance] *= 1 + bond->rate;
    return total;
}

void refreshHeroes(const DataBase& db, PassportVO& player) {
    // Must come first, since attributesOf() reads the bonds from the hero's relations.
    refreshRelations(db, player);
    for (const auto& hero : player.playerheroList()) {
        Attributes total = attributesOf(db, player, *hero);
        for (const auto& attribute : db.attrhero)
            hero->set(attribute->uuid, std::floor(total[*attribute]));
    }
}

LineUp lineUpOf(const DataBase& db, const PassportVO& player) {
    LineUp side{.buff = technologyOf(db, player, player.tech1), .debuff = technologyOf(db, player, player.tech0)};
    for (const auto& hero : stagedHeroes(player)) {
        // Computed afresh and left unrounded, unlike the values that refreshHeroes() stores.
        Fighter fighter{hero->template_, attributesOf(db, player, *hero)};
        for (const QString& key : {hero->skill1, hero->skill2, hero->skill3})
            if (const auto stack = player.getSkill(key)) {
                const auto skill = db.get<SkillVO>(stack->item);
                fighter.skills.push_back({skill, skillLevelOf(*skill, stack->amount)});
            }
        side.fighters.push_back(fighter);
    }
    return side;
}

// Strength follows the battle's place in the whole campaign. With 20 battles in the wars of lower
// number, battle 5 has 25 as its count and fights at level 1 + 1.4 * 25 = 36. The part of the
// battle's id before the first dot must name an existing war.
LineUp lineUpOf(const DataBase& db, const WarBattleVO& battle) {
    int earlier = toInt(battle.uuid);
    const int ownWar = toInt(db.get<WarVO>(battle.id.section('.', 0, 0))->uuid);
    for (const auto& war : db.war)
        if (toInt(war->uuid) < ownWar)
            earlier += war->battles.size();
    return enemies(db, battle.fighters, 1 + levelsPerBattle * earlier, battle.buf, battle.debuf);
}

// The robot's enhance serves as the level of its whole side.
LineUp lineUpOf(const DataBase& db, const LadderVO& robot) {
    Values characters;
    for (const auto& member : robot.fighters)
        characters.push_back(member->hero);
    return enemies(db, characters, robot.enhance, robot.buf, robot.debuf);
}

LineUp lineUpOf(const DataBase& db, const BloodyStageGroupVO& stage, const BloodyDifficultyVO& difficulty) {
    LineUp side = enemies(db, difficulty.elements, stage.herolevel);
    // Keeps the first stageamount fighters. The minimum stops resize() from padding a shorter side
    // with blank fighters.
    side.fighters.resize(std::min<std::size_t>(side.fighters.size(), toInt(stage.group->stageamount)));
    return side;
}

// The remaining troop replaces the boss's full troop, so damage carries over between fights. Only
// the first fighter is used, and there must be one.
LineUp lineUpOf(const WorldBossVO& boss, double troopLeft) {
    const auto& body = *boss.fighters.front();
    return {.fighters = {{body.hero->id,
                          {body.attack, body.defense, troopLeft, body.momentum},
                          {{body.skillconf, toInt(body.skill)}}}}};
}

} // namespace sandbox
