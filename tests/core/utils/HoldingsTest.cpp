/*
 * Builds a small set of hero, skill, equipment and bag records and checks the levels, texts and
 * rows derived from them. The fixture gives the player three heroes with records and one without,
 * and tests change those same hero objects to put them in the line-up or equip them. Rows are
 * compared as one line of text, a cell per row, so a single check covers content, count and order.
 * Entries without a record are mixed in to pin down whether they are skipped or get default
 * values.
 */
#include "core/utils/Holdings.h"
#include "core/utils/Levels.h"
#include "support/TestStore.h"

namespace {

using namespace Utils;

class Holdings : public TestStore {
protected:
    Holdings() {
        // The first quality heads its own upgrade list, so a hero's stage can index the list
        // directly: stage 0 gives 丙 and stage 1 gives 乙.
        const auto base = add<HeroQualityVO>(
            "heroquality_2",
            {{"name", "丙"}, {"order", 1}, {"recruitNum", 30}, {"breakMax", 3}, {"breakNum", 4}, {"breakRate", 0}});
        base->upgradeQuality = {
            base,
            add<HeroQualityVO>("heroquality_1", {{"name", "乙"}, {"order", 2}, {"breakNum", 10}, {"breakRate", 0.5}})};
        const auto cat = add<HeroCatVO>("herocat_1", {{"quality", base}, {"type", add<HeroTypeVO>(fighter)}});
        for (const QString name : {"a", "b", "c", "d"})
            add<HeroVO>("hero_" + name, {{"name", name}, {"cat", cat}, {"initExp", 1.5}});
        // hero_d has a record but isn't owned, while "gone" is owned but has no record. The tests
        // need both mismatches.
        player->playerhero = mapOf({a, b, c, owned("gone")});
    }

    static Ref<PlayerHeroVO> owned(const QString& name) {
        return make<PlayerHeroVO>({{"id", "playerhero:hero_" + name}, {"template", "hero_" + name}});
    }
    // The item is the part of the id before the colon, so "skill_1:1" and "skill_1:2" are separate
    // stacks of skill_1. An id without a colon is its own item.
    static Ref<ZitemVO> stack(const QString& id, double amount = 1) {
        return make<ZitemVO>({{"id", id}, {"item", id.section(u':', 0, 0)}, {"amount", amount}});
    }
    static Records<UpgradeExpVO> steps(const std::vector<double>& costs) {
        Records<UpgradeExpVO> list;
        for (const double exp : costs)
            list.push_back(make<UpgradeExpVO>({{"exp", exp}}));
        return list;
    }
    // Takes a member pointer or a lambda, as std::invoke accepts both. An empty cell still adds
    // its separator, so "b  " means one name followed by two empty cells.
    static QString column(const auto& rows, auto cell) {
        QStringList texts;
        for (const auto& row : rows)
            texts << Value(std::invoke(cell, row)).text();
        return texts.join(u' ');
    }

    // These initialisers run before the constructor body, which puts a, b and c into the player's
    // heroes. Changing a hero here therefore changes the player's.
    const QString fighter = "herotype_fighter";
    const Ref<PlayerHeroVO> a = owned("a"), b = owned("b"), c = owned("c");
};

TEST_F(Holdings, HeroLevels) {
    const auto progress = [](const char* hero, double exp, double stage = unsetNumber) {
        return toText(countHeroLevel(hero, exp, stage)) + " " + getHeroExpStr(hero, exp, stage);
    };
    // Without an experience table, a hero is level 1 and the progress text is empty.
    EXPECT_EQ(progress("hero_a", 500), "1 ");
    // Each cost covers five levels, so 50 entries end at level 250. Levels 1 to 5 take 500 in all,
    // levels 6 to 10 take 1000 and the other 48 groups 24,000, which makes 25,500 for MAX.
    std::vector<double> costs(50, 100);
    costs[1] = 200;
    add<ExpConfigVO>("expconfig_playerhero")->exps = steps(costs);
    db.hero[0]->upgrades = {make<UpgradeVO>({{"initExp", 2}})};

    EXPECT_EQ(progress("hero_a", 0), "1 0/100");
    EXPECT_EQ(progress("hero_a", 499), "5 99/100");
    EXPECT_EQ(progress("hero_a", 500), "6 0/200");
    EXPECT_EQ(progress("hero_a", 25'499), "250 99/100");
    EXPECT_EQ(progress("hero_a", 25'500), "250 MAX");
    // Stage 1 doubles the cost through the first upgrade's initExp: 499 pays for two levels at 200
    // and leaves 99. Stage 2 has no upgrade entry, so the cost is back at 100.
    EXPECT_EQ(progress("hero_a", 499, 1), "3 99/200");
    EXPECT_EQ(progress("hero_a", 499, 2), "5 99/100");
    EXPECT_EQ(progress("hero_gone", 499), "1 ");
}

TEST_F(Holdings, SkillLevelsEquipmentValuesAndGrowthGrades) {
    add<SkillVO>("skill_1", {{"quality", make<SkillQualityVO>({{"exps", Value::listOf(steps({10, 20, 30}))}})}});
    // The steps add up to 10, 30 and 60. Paying the last one jumps from level 3 straight to 10,
    // the value for a finished skill.
    EXPECT_EQ(column(std::array{9, 10, 59, 60}, [](int exp) { return countSkillLevel("skill_1", exp); }), "1 2 3 10");
    EXPECT_EQ(column(std::array{59, 60}, [](int exp) { return getSkillExpStr("skill_1", exp); }), "29/30 max");
    EXPECT_EQ(countSkillLevel("skill_gone", 50), 0);

    const auto equip = make<EquipVO>({{"point", 100}, {"upPoint", 10}});
    add<EquipStageVO>("equipstage_1", {{"enhance", 0.15}});
    // The code holds stage times 1000 plus level. 5 gives 100 + 4 * 10 = 140, and 1001 is stage 1
    // at level 1, 100 * 1.15 = 115. 2005 has no record for stage 2, so only its level counts and
    // the result is 140.
    EXPECT_EQ(column(std::array{1, 5, 1001, 2005}, [&](int code) { return countEquipAttr(equip, code); }),
              "100 140 115 140");

    const auto grade = add<HeroGrowupVO>("herogrowup_1", {{"from", 5}, {"to", 9}});
    EXPECT_EQ(getHeroGroupIcon(9), grade);
    // Both ends of the range belong to the grade. Outside it the result is a blank record, not
    // null, so callers can read its text.
    EXPECT_EQ(getHeroGroupIcon(10)->getTxt(), "");
}

TEST_F(Holdings, HeroAndSoulRows) {
    // b is both a's partner and in the line-up list. Being a partner wins, so b shows 1 and not 2.
    a->partner = b->id;
    c->stage = 1;
    c->breakup = 3;
    player->stagefighter = {a->id, b->id};
    HeroRows rows = findHeros(fighter);
    EXPECT_EQ(column(rows, &HeroRow::isstage), "2 1 0");
    EXPECT_EQ(column(rows, &HeroRow::qualName), "丙 丙 乙");
    sortRows(rows, SortOrder::Ascending);
    EXPECT_EQ(column(rows, &HeroRow::name), "c b a");
    // The flag leaves out heroes that are in the line-up or are partners.
    EXPECT_EQ(column(findHeros(fighter, true), &HeroRow::name), "c");
    EXPECT_TRUE(findHeros("herotype_adviser").empty());

    player->soul = mapOf({stack("hero_a", 4), stack("hero_c", 24), stack("hero_d", 30), stack("hero_gone")});
    // a needs breakNum 4 and has exactly 4, which is enough. c is at stage 1 with three breaks, so
    // it needs 10 * (1 + 3 * 0.5) = 25 and is one short.
    EXPECT_EQ(column(findHeroSouls(fighter), &SoulRow::need), "4 25");
    EXPECT_EQ(column(findHeroSouls(fighter), &SoulRow::complete), "true false");
    // With false the list turns to heroes not owned yet, which leaves hero_d. The soul without a
    // hero record shows up in neither list.
    EXPECT_EQ(column(findHeroSouls(fighter, false), &SoulRow::id), "playerhero:hero_d");
}

TEST_F(Holdings, SkillAndEquipmentRowsKnowTheirHolders) {
    add<SkillVO>("skill_1", {{"type", db.herotype[0]}, {"quality", add<SkillQualityVO>("skillquality_3")}});
    player->skill = mapOf({stack("skill_1:1"), stack("skill_1:2"), stack("skill_1:3"), stack("skill_gone")});
    a->skill1 = "skill_1:1";
    b->skill3 = "skill_1:2";
    // The stack held in skill1 isn't listed, while the one in skill3 is, with its holder's name.
    // The third row is skill_gone, which stays in with default values until a type is asked for.
    EXPECT_EQ(column(findSkills(), &SkillRow::heroName), "b  ");
    EXPECT_EQ(column(findSkills(), &SkillRow::qual), "-2 -2 0");
    EXPECT_EQ(column(findSkills("skill_1:2", fighter), &SkillRow::id), "skill_1:3");

    add<EquipVO>("equip_7", {{"type", add<EquipTypeVO>("equiptype_0")},
                             {"quality", add<EquipQualityVO>("equipquality_1", {{"name", "乙"}})},
                             {"point", 10},
                             {"upPoint", 2}});
    player->equip = mapOf({stack("equip_7:1"), stack("equip_7:2", 1001), stack("equip_gone")});
    player->getPlayerhero("playerhero:hero_gone")->equip5 = "equip_7:1";
    // The strength follows from the whole amount: 10 + (1001 - 1) * 2 = 2010.
    EXPECT_EQ(column(findEquips("equiptype_0"), &EquipRow::att), "10 2010");
    // equip_7:1 is worn, so it isn't offered for sale, even though its wearer has no hero record.
    EXPECT_EQ(column(FilterSellEquipArray(findEquips(), &EquipRow::qualName, "乙"), &EquipRow::id), "equip_7:2");
    EXPECT_TRUE(FilterSellEquipArray(findEquips({}, "equip_7:2"), &EquipRow::qualName, "乙").empty());
}

TEST_F(Holdings, BagTabsAndTheirOrder) {
    const auto chat = add<DialogVO>("dialog_chatinfo");
    player->baguse = make<ObjectVO>({{"gone", stack("gone")}});
    for (const Ref<VOBase>& item :
         std::initializer_list<Ref<VOBase>>{add<ItemHeroBoxVO>("itemherobox_1"), add<ItemUseVO>("itemuse_10"),
                                            add<ItemUseVO>("itemuse_9"), add<ItemDispatchVO>("itemdispatch_30"),
                                            add<PropTypeVO>("proptype_chuanyin"), add<PropTypeVO>("proptype_sweep")})
        player->baguse->set(item->id, stack(item->id));

    // Listed kinds come in the order given and other kinds go last. Within a kind the number
    // decides, so 9 comes before 10, which a text comparison would reverse. Passing false turns
    // only the numbers round, not the kinds.
    EXPECT_EQ(column(ArraySort(PropFilter(), {"itemdispatch", "itemuse"}), [](auto& row) { return row.objvo->id; }),
              "itemdispatch_30 itemuse_9 itemuse_10 itemherobox_1");
    EXPECT_EQ(
        column(ArraySort(PropFilter(), {"itemuse", "itemdispatch"}, false), [](auto& row) { return row.objvo->id; }),
        "itemuse_10 itemuse_9 itemdispatch_30 itemherobox_1");
    // Unsorted rows keep the order in which the items were added. Tab 0 holds the usable items and
    // tab 1 the two proptype records; the entry without a record is in neither.
    EXPECT_EQ(column(PropFilter(0), &BagRow::btnlab), "打开 使用 使用 打开");
    EXPECT_EQ(column(PropFilter(1), &BagRow::btnlab), "喊话 ");
    EXPECT_EQ(PropFilter(1)[0].dialog, chat);
    EXPECT_FALSE(PropFilter(1)[0].isused);
}

} // namespace
