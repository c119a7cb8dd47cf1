#include "server/frame/Turn.h"
#include "server/world/Holdings.h"

// Where each kind of thing is kept in the player's record.
namespace sandbox {
namespace {

Ref<ZitemVO> newStack(const QString& key, const QString& item, double amount) {
    const auto stack = Ref<ZitemVO>::make();
    stack->id = key;
    stack->item = item;
    stack->amount = amount;
    return stack;
}

struct Shelf {
    Ref<ObjectVO>& map;
    QString key;
    QString item;

    double amount() const { return orZero(valueIn(map, key)["amount"].toNumber()); }
    void add(double more) const {
        const double total = amount() + more;
        put(map, key, total > 0 ? Value(newStack(key, item, total)) : Value());
    }
};

QString recordId(const QString& id) {
    return id.section(u':', 0, 0);
}

Shelf shelfOf(PassportVO& player, const Ref<VOBase>& record, const QString& id) {
    if (record.as<ItemSoulVO>())
        return {player.soul, "hero_" + record->uuid, "hero_" + record->uuid};
    return {record.as<PieceSkillVO>() ? player.pieceskill : player.baguse, id, record->id};
}

/// The level that a total of experience pays for.
int levelAt(double exp, const ExpConfigVO& curve, int levelsPerRow, double factor) {
    int level = 1;
    for (const auto& row : curve.exps)
        for (int step = 0; step < levelsPerRow; ++step)
            level += (exp -= row->exp * factor) >= 0;
    return level;
}

} // namespace

void Turn::give(const QString& id, double amount) {
    const auto record = find<VOBase>(recordId(id));
    const QString key = grant(id, amount);
    if (record.as<TaskVO>() || !(amount > 0))
        return;
    if (entriesOf(player().obtaintip).empty())
        player().obtaintip = newMap(realm.newId());
    const QString shown = record.as<PieceSkillVO>() ? key : id;
    Shelf{player().obtaintip, shown, shown}.add(amount);
}

void Turn::give(const Records<RewardRow>& rewards) {
    for (const auto& reward : rewards)
        give(reward->item->id, reward->value);
}

QString Turn::grant(const QString& id, double amount) {
    const auto record = find<VOBase>(recordId(id));
    QString key = id;
    if (const auto attribute = record.as<AttrUseVO>()) {
        grantAttribute(*attribute, amount);
    } else if (record.as<TaskVO>()) {
        if (db.get<TaskVO>(player().task))
            role.waitingTasks.push_back(id);
        else
            player().task = id;
    } else if (record.as<AdventureGameVO>()) {
        addTo(player().adventure, id, amount);
    } else if (record.as<HeroVO>() || record.as<EquipVO>() || record.as<SkillVO>() || record.as<ItemCdkeyVO>()) {
        constexpr int mostAtOnce = 1000;
        for (int left = std::min(toInt(amount), mostAtOnce); left > 0; --left) {
            key = id + u':' + realm.newId();
            if (const auto hero = record.as<HeroVO>())
                key = grantHero(*hero);
            else if (record.as<ItemCdkeyVO>())
                put(player().cdkeys, key, 1);
            else
                put(record.as<EquipVO>() ? player().equip : player().skill, key, newStack(key, id, 1));
            if (const auto equip = record.as<EquipVO>(); equip && equip->timeout > 0)
                put(player().equiptimeout, key, now() + equip->timeout * 60);
        }
    } else {
        if (const auto set = record.as<PieceSkillVO>(); set && id == set->id)
            key = id + u':' + QString::number(realm.random.between(1, toInt(set->amount)));
        shelfOf(player(), record, key).add(amount);
    }
    return key;
}

void Turn::pay(const QString& id, double amount) {
    require(amount >= 0);
    require(count(id) >= amount, tooLittle);
    grant(id, -amount);
    if (id == u"attruse_m2")
        addTo(player().m2stat, realm.today(), amount);
}

double Turn::count(const QString& id) const {
    const auto record = find<VOBase>(recordId(id));
    if (id == u"attruse_initsoul")
        return count(player().initsoul);
    if (record.as<AttrUseVO>())
        return orZero(player().get(record->uuid).toNumber());
    if (record.as<AdventureGameVO>())
        return numberIn(player().adventure, id);
    return shelfOf(player(), record, id).amount();
}

void Turn::giveExp(PlayerHeroVO& hero, double amount) {
    constexpr int levelsPerRow = 5, topLevel = 250;
    const auto record = db.get<HeroVO>(hero.template_);
    const auto upgrade = record->upgrades.value(toInt(hero.stage) - 1);
    const int factor = toInt(upgrade ? upgrade->initExp : record->initExp);
    hero.exp = std::max(0.0, orZero(hero.exp) + amount);
    hero.level =
        std::min(topLevel, levelAt(hero.exp, *db.get<ExpConfigVO>("expconfig_playerhero"), levelsPerRow, factor));
}

void Turn::grantAttribute(const AttrUseVO& attribute, double amount) {
    const QString& field = attribute.uuid;
    if (field == u"initsoul") {
        grant(player().initsoul, amount);
    } else if (field == u"heroexp") {
        for (const Value& key : player().stagefighter)
            if (const auto fighter = player().getPlayerhero(key.text()))
                giveExp(*fighter, amount);
    } else if (field == u"freeladder") {
        // The field counts the fights used, so a gift takes from it.
        player().freeladder = orZero(player().freeladder) - amount;
    } else {
        player().set(field, std::max(0.0, count(attribute.id) + amount));
    }
    if (field == u"exp")
        gainLevels();
    if (field == u"m3" && amount > 0)
        addTo(player().m3stat, realm.today(), amount);
    if (field == u"exp" || field == u"m3")
        gainVipLevels();
}

/// A hero that the player already has comes as souls.
QString Turn::grantHero(const HeroVO& hero) {
    const QString key = "playerhero:" + hero.id;
    if (player().getPlayerhero(key))
        Shelf{player().soul, hero.id, hero.id}.add(orZero(hero.cat->quality->enrollsoul));
    else
        addHero(db, player(), hero.id);
    return key;
}

void Turn::gainVipLevels() {
    for (const auto& step : db.vip)
        if (step->m2 > 0 ? player().m3 >= step->m2 : player().level >= step->level)
            player().vip = std::max(orZero(player().vip), toNumber(step->uuid));
}

void Turn::gainLevels() {
    const int reached = levelAt(player().exp, *db.get<ExpConfigVO>("expconfig_passport"), 1, 1);
    while (player().level < reached) {
        const auto bonus = db.get<LevelRewardVO>("levelreward_" + toText(++player().level));
        if (!bonus || bonus->rewards.empty())
            continue;
        player().rewardtips.push_back(bonus->id);
        for (const auto& reward : bonus->rewards)
            grant(reward->item->id, reward->value);
    }
}

} // namespace sandbox
