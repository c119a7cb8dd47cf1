/*
 * Feeds small source texts to the data compiler and checks the records it puts into a DataBase, or
 * the message of the DataError it throws. The first test follows one well-formed input across two
 * files, the second runs a table of faulty ones, and the last covers the two checks made on a
 * finished database.
 */
#include "compiler/Compiler.h"

#include "db/DataBase.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataCompiler, BuildsCurvesNestedRowsAndReferencesAcrossFiles) {
    DataBase db;
    pack::compile({{"a.txt", "+war_1 | name=改名\n"
                             "@warbattle name | rewards | m1=${100+50*n} | exp=${m1/40}\n"
                             "@starreward stars\n"
                             "@war uuid | name | scene\n"
                             "1 | 旧名 | 7\n"
                             "  battles 1..2: ${n: 甲; 乙} | m1*${n}\n"
                             "  rewards: 9\n"},
                   {"b.txt", "@attruse uuid\nm1\n@warscene uuid\n6..7\n"}},
                  db);

    const Ref<WarVO> war = db.war.front();
    // The "+war_1" line stands before the row it changes, and even before the table's header, yet
    // its value wins over the row's own.
    EXPECT_EQ(war->name, "改名");
    // The range "6..7" makes two rows, so scene 7 is the second of them. It is found although its
    // file comes after the one that refers to it.
    EXPECT_EQ(war->scene, db.warscene[1]);
    ASSERT_EQ(war->battles.size(), 2);
    // A nested row's id is its parent's id plus its position counted from 0, while n counts from 1
    // as the range is written.
    const Ref<WarBattleVO> second = db.get<WarBattleVO>("war_1.1");
    EXPECT_EQ(second, war->battles[1]);
    EXPECT_EQ(second->name, "甲");
    // The default formula with n = 2: 100 + 50 * 2 = 200.
    EXPECT_EQ(second->m1, 200);
    // For the first battle m1 is 150, and 150 / 40 = 3.75 is stored as 3.
    EXPECT_EQ(war->battles[0]->exp, 3);
    EXPECT_EQ(second->rewards[0]->item, db.attruse.front());
    EXPECT_EQ(second->rewards[0]->value, 2);
    EXPECT_EQ(war->rewards[0], db.getDataById("war_1.rewards.0"));
}

TEST(DataCompiler, NamesThePlaceOfEachFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"@scene uuid | colour", "x.txt:1: unknown field colour"},
        {"@scene uuid\n1 | colour=red", "x.txt:2: unknown field colour"},
        {"@scene uuid\n1 | a", "x.txt:2: more cells"},
        {"@scene uuid\n1..3\n\n2", "x.txt:4: duplicate id scene_2, first at x.txt:2"},
        {"@drama uuid | scene\n1 | hell", "x.txt:2: dangling id hell"},
        {"@drama uuid | scene\n1 | drama_1", "x.txt:2: drama_1 is of the wrong type"},
        {"@tip uuid | hero\n1 | tip_1", "x.txt:2: tip_1 is of the wrong type"},
        {"+task_9 | over=true", "x.txt:1: dangling id task_9"},
        {"@vip uuid | m2\n1 | many", "x.txt:2: many is not a number"},
        {"@vip uuid | m2\n1 | ${level+1}", "x.txt:2: cannot work out level+1"},
        {"@dialog uuid | params\n1 | {tab}", "x.txt:2: bad JSON"},
        {"@war uuid\n1\n    battles: x", "x.txt:3: indent"},
        {"# note\n! hero_7", "x.txt:2: missing well-known record hero_7"},
    };
    for (const auto& [text, message] : cases) {
        // A fresh database for each case, so that records left by one can't clash with the next.
        DataBase db;
        const pack::SourceFile file{"x.txt", text};
        EXPECT_THAT([&] { pack::compile({file}, db); }, ThrowsMessage<pack::DataError>(HasSubstr(message)));
    }
}

TEST(DataCompiler, MissesLookupMembersAndEmptyTables) {
    DataBase db;
    pack::compile({{"x.txt", "@scene uuid\nbattle_sky"}}, db);
    const pack::SourceFile header{"Enums.h", "struct SceneEnum : Lookup<SceneVO> {\n"
                                             "    NAMED(BATTLE_SKY);\n"
                                             "    NAMED(DRAMA_HELL);\n"};
    EXPECT_THAT([&] { pack::checkLookups(header, db); },
                ThrowsMessage<pack::DataError>(HasSubstr("Enums.h:3: missing well-known record scene_drama_hell")));
    EXPECT_THAT([&] { pack::checkTables(db); },
                ThrowsMessage<pack::DataError>(HasSubstr("action: the table is empty")));
}
