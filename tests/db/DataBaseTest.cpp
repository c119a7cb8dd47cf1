/*
 * Takes a store of game records through saving, loading, lookup, following and printing. The
 * fixture supplies db and player; add() puts a record into db, while make() builds one outside it,
 * so a test can write files that db.save() would not produce. Records refer to each other in
 * cycles, which reference counting alone cannot free, so several tests keep a weak pointer past
 * the life of a second store to see that the store has let go of its records.
 */
#include "Config.h"
#include "amf/Amf.h"
#include "base/Zlib.h"
#include "db/enum/Enums.h"
#include "support/TestStore.h"

namespace {

using Store = TestStore;

// Builds a file as load() takes it: the root value in AMF3, then deflated. The root is free to
// choose, so a test can give it unknown tables, rows of the wrong type or no object at all.
QByteArray fileOf(const Value& root) {
    amf::Writer writer;
    writer.writeAmf3(root);
    return deflated(writer.bytes());
}

TEST_F(Store, ALoadedRecordIsOneObjectAndItsCyclesGoWithTheStore) {
    const auto cat = add<HeroCatVO>("herocat_1");
    // Braced initialisers run from left to right, so hero_9 is added before hero_2 and is hero[0]
    // after loading as well: a table keeps the order of adding, not of ids. Both heroes point back
    // to the category that lists them, which closes the cycle.
    cat->heroes = {add<HeroVO>("hero_9", {{"cat", cat}, {"attack", 12.5}}), add<HeroVO>("hero_2", {{"cat", cat}})};
    add<WarBattleVO>("war_1.0");

    std::weak_ptr<Object> watched;
    {
        DataBase loaded;
        ASSERT_TRUE(loaded.load(db.save()));
        const auto hero = loaded.get<HeroVO>("hero_9");
        EXPECT_EQ(hero->attack, 12.5);
        // The table, the lookup by id and the category's own list must all give the same object,
        // not equal copies.
        EXPECT_EQ(loaded.hero[0], hero);
        EXPECT_EQ(loaded.herocat[0]->heroes[0], hero);
        EXPECT_EQ(loaded.hero[1]->cat, hero->cat);
        // The battle belongs to no row of the war table, yet it is saved and found again by its
        // id.
        EXPECT_TRUE(loaded.get<WarBattleVO>("war_1.0"));
        EXPECT_TRUE(loaded.war.empty());
        // An id that exists gives nothing when asked for as another type, and ids are matched with
        // their case.
        EXPECT_FALSE(loaded.get<NpcVO>("hero_9"));
        EXPECT_FALSE(loaded.getDataById("Hero_9"));
        watched = hero.shared();
    }
    // hero and loaded both ended with the block. The hero and its category still held each other
    // then, so only the store's own clearing up can have freed them.
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(db.hero[0]->cat, cat);
}

TEST_F(Store, ABadFileFailsAndChangesNothing) {
    add<HeroVO>("hero_1");
    const QByteArray good = db.save();
    // Five ways to fail, each at a later step: no bytes, bytes that are not deflated, a deflated
    // stream cut short, a whole stream whose AMF is cut short, and sound AMF whose root is a
    // string. The hero added before must outlast them all.
    for (const QByteArray& file : {QByteArray(), QByteArray("junk"), good.chopped(9),
                                   deflated(inflated(good, 1 << 20).chopped(9)), fileOf("no object")}) {
        EXPECT_FALSE(db.load(file));
        EXPECT_EQ(db.hero.size(), 1);
    }
}

TEST_F(Store, WhatDoesNotFitIsPassedOver) {
    const auto npc = make<NpcVO>({{"id", "npc_1"}});
    // The hero table is offered three rows: the NpcVO and the null are dropped, and the HeroVO
    // stays although it has no id, hence a size of 1. The unknown table is ignored with its rows,
    // so npc_1 cannot be found afterwards.
    const Value modules = Value::object({{"hero", Value::list({npc, nullptr, make<HeroVO>()})},
                                         {"passport", Value::list({make<PassportVO>()})},
                                         {"nonesuch", Value::list({npc})}});
    ASSERT_TRUE(db.load(fileOf(Value::object({{"modules", modules}}))));
    EXPECT_EQ(db.hero.size(), 1);
    EXPECT_EQ(db.passport, player);
    EXPECT_FALSE(db.getDataById("npc_1"));
}

// A cycle left in what was passed over would fail the sanitized run's leak check.
TEST_F(Store, WhatIsPassedOverGoesEvenInACycle) {
    const Value loop = Value::object();
    loop.set("self", loop);
    const auto cat = make<HeroCatVO>({{"id", "herocat_1"}});
    cat->heroes = {make<HeroVO>({{"id", "hero_2"}, {"cat", cat}})};
    const Value modules = Value::object(
        {{"hero", Value::list({cat, make<HeroVO>({{"id", "hero_1"}})})}, {"nonesuch", Value::list({loop})}});
    const QByteArray file = fileOf(Value::object({{"modules", modules}, {"loop", loop}}));
    // The file is already written, so the originals are taken apart here; otherwise the test's own
    // cycles would be the leak.
    loop.sharedObject()->clear();
    cat->heroes = {};
    ASSERT_TRUE(db.load(file));
    // The category in the hero table is of the wrong type and goes together with hero_2, which
    // only it refers to; hero_1 remains.
    ASSERT_EQ(db.hero.size(), 1);
    EXPECT_EQ(db.hero[0]->id, "hero_1");
}

// Only emptying frees a list that holds itself, among the entities or in a record: the store empties them too.
TEST_F(Store, ListsThatHoldThemselvesGoWithTheStore) {
    const Value loop = Value::list();
    loop.sharedList()->push_back(loop);
    const auto dialog = make<DialogVO>({{"id", "dialog_1"}, {"params", loop}});
    const QByteArray file = fileOf(Value::object({{"entities", Value::object({{"dialog_1", dialog}, {"loop", loop}})},
                                                  {"modules", Value::object({{"dialog", Value::list({dialog})}})}}));
    *loop.sharedList() = {};
    std::weak_ptr<Values> watched;
    {
        DataBase loaded;
        ASSERT_TRUE(loaded.load(file));
        // This is a strong reference, but it is declared after the store and so is gone before the
        // store is destroyed.
        const Value params = loaded.get<DialogVO>("dialog_1")->params;
        ASSERT_TRUE(params.isList());
        // The list's first item must be the list itself: the file keeps identity, so reading does
        // not unroll the loop into copies.
        EXPECT_EQ(params.items()[0].sharedList(), params.sharedList());
        watched = params.sharedList();
    }
    EXPECT_TRUE(watched.expired());
}

TEST_F(Store, EveryTableHoldsTheTypeOfItsAlias) {
    // A new record type or table has to be counted here. There are more aliases than tables, so
    // not every alias names a table; those that do are "vo." and the table's name, as "vo.hero"
    // for hero.
    EXPECT_EQ(DataBase::aliases().size(), 173);
    EXPECT_EQ(StaticTables::staticType().fields.size(), 97u);
    for (const Field& table : StaticTables::staticType().fields)
        EXPECT_EQ(DataBase::aliases().value("vo." + table.name), &table.access->recordType());
    EXPECT_EQ(DataBase::aliases().value("vo.mass"), &ObjectVO::staticType());
}

TEST_F(Store, LookupsGoByNameAndType) {
    // Asked before and after the record is added, so an empty answer must not be remembered.
    EXPECT_FALSE(ActionEnum::LADDER_LIST10());
    const auto action = add<ActionVO>("action_ladder_list10");
    add<NpcVO>("scene_battle_arena");
    EXPECT_EQ(ActionEnum::LADDER_LIST10(), action);
    EXPECT_FALSE(SceneEnum::BATTLE_ARENA());
}

TEST_F(Store, FollowingNothingNamesTheTypeAndTheIdThatFoundNothing) {
    add<HeroVO>("hero_7");
    // Gives the message of the logic_error that following throws, or a null string if nothing is
    // thrown. A null QString equals "", which the last check below relies on.
    const auto errorOf = [](const auto& follow) {
        try {
            follow();
        } catch (const std::logic_error& error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    };
    const QString nothing = "followed a reference to nothing: ";
    EXPECT_EQ(errorOf([&] { return db.get<HeroVO>("hero_99999")->name; }), nothing + "HeroVO \"hero_99999\"");
    // A record of another type is none either; the id stays with the reference as it is passed on and narrowed.
    const Ref<VOBase> passedOn = db.get<SkillVO>("hero_7");
    EXPECT_EQ(errorOf([&] { return passedOn.as<SkillVO>()->name; }), nothing + "SkillVO \"hero_7\"");
    EXPECT_EQ(errorOf([&] { return player->getPlayerhero("playerhero:hero_7")->level; }),
              nothing + "PlayerHeroVO \"playerhero:hero_7\"");
    // A field that was cleared looks up by an empty id, which is worth telling from a pointer never set.
    const auto cleared = make<PlayerHeroVO>({{"id", "playerhero:hero_7"}, {"template", ""}});
    EXPECT_EQ(errorOf([&] { return db.get<HeroVO>(cleared->template_)->name; }),
              nothing + "HeroVO, looked up by an empty id");
    EXPECT_EQ(errorOf([&] { return player->getEquip("")->item; }), nothing + "ZitemVO, looked up by an empty id");
    EXPECT_EQ(errorOf([&] { return db.server->serverinfo->name; }), nothing + "ServerInfoVO");
    EXPECT_EQ(errorOf([] { return Checked<const HeroVO>()->name; }), nothing + "HeroVO");
    // References that found nothing are equal even if they carry different ids.
    EXPECT_EQ(db.get<HeroVO>("hero_99999"), db.get<HeroVO>("hero_99998"));
    EXPECT_EQ(errorOf([&] { return db.get<HeroVO>("hero_7")->name; }), "");
}

TEST_F(Store, PicturePaths) {
    // The folder is global state. The paths are worked out while it is replaced and compared only
    // after it is put back, so later tests see the former value.
    const QString before = std::exchange(Config::brelt, "res");
    const std::pair<QString, const char*> cases[] = {
        {add<HeroVO>("hero_7")->getIcon(), "res/ui/img/hero/hero_7.png"},
        {add<ItemSoulVO>("itemsoul_7")->getIcon(), "res/ui/img/hero/hero_7.png"},
        {add<ItemPieceVO>("itempiece_7")->getExtreme(), "res/ui/img/itempiece/itempiece_7_extreme.png"},
        {add<ItemUseVO>("itemuse_1")->getIcon(), "res/ui/img/itemuse/itemuse_1.jpg"},
        {add<SkillQualityVO>("skillquality_2")->getBack(), "res/ui/img/quality/2_bg.jpg"},
        {add<QualifierEhanceVO>("qualifierenhance_0")->getIcon(), "res/ui/img/qualifierenhance/qualifierenhance_0.png"},
        {add<NpcVO>("npc_1")->getShadow(), ""},
    };
    // A signed folder keeps its token after the file.
    Config::brelt = "http://cdn/res?sig=X";
    const QString signedPicture = add<ItemUseVO>("itemuse_2")->getIcon();
    Config::brelt = before;
    EXPECT_EQ(signedPicture, "http://cdn/res/ui/img/itemuse/itemuse_2.jpg?sig=X");
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(path, expected);
}

TEST_F(Store, TheTextFormEndsOnCyclesHoweverDense) {
    const auto cat = add<HeroCatVO>("herocat_1", {{"type", add<HeroTypeVO>("herotype_a")}});
    EXPECT_EQ(cat->toString(), "[vo.herocat]: {desc: null, heroes: null, id: herocat_1, name: null, quality: null, "
                               "type: herotype_a, uuid: 1, }");
    const auto grade = add<HeroQualityVO>("heroquality_1");
    // The grade lists itself and a second one. Itself, already being printed, appears as its id
    // alone, while the second is written out.
    grade->upgradeQuality = {grade, add<HeroQualityVO>("heroquality_2")};
    EXPECT_TRUE(grade->toString().contains("upgradeQuality: heroquality_1,[vo.heroquality]: {breakMax: NaN, "));

    // Forty heroes each relate to all forty. Writing them out along every path would multiply at
    // each level, so the limit on the size shows that the nesting is cut off.
    for (int i = 0; i < 40; ++i)
        add<HeroVO>("hero_" + toText(i));
    for (const auto& hero : db.hero)
        hero->relations = {make<RelationVO>({{"friends", Value::listOf(db.hero)}})};
    EXPECT_LT(db.hero[0]->toString().size(), 2'000'000);
}

} // namespace
