/*
 * Checks a built role and server, and the fights, against the shipped database. The fixture loads
 * the database first, then makes the rivals, then the grown role that takes them in. Fights are
 * judged by replay(), which keeps its own count of troops and holds each round, blow and verdict
 * against it. One random generator serves the rivals, the grown role and the fights, so an added
 * draw can change those after it.
 */
#include "server/world/Fight.h"
#include "server/world/GrownRole.h"
#include "server/world/Holdings.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

using namespace sandbox;

namespace {

class World : public testing::Test {
protected:
    void SetUp() override {
        QFile file(PACK_DIR "/ui/brelt/ui/db/brelt.db");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(db.load(file.readAll()));
        rivals = makeRivals(db, clock, random);
        grown = grownRole(db, "passport:test:1", "主公", rivals, clock, random);
    }

    /// Every text and key that looks like a static record's id must be one.
    void expectIdsExist(const Value& value, int& checked) {
        // Finds an id inside a longer key too: "playerhero:hero_120" yields "hero_120" with the
        // prefix "hero". A prefix that names no static table is passed over.
        static const QRegularExpression idForm(R"(([a-z]+)_[\w.]+)");
        for (const auto& match : idForm.globalMatch(value.isText() ? value.text() : QString()))
            if (StaticTables::staticType().field(match.captured(1))) {
                EXPECT_TRUE(db.getDataById(match.captured())) << match.captured().toStdString();
                ++checked;
            }
        for (const Value& item : value.items())
            expectIdsExist(item, checked);
        for (const auto& [key, entry] : value.entries()) {
            expectIdsExist(key, checked);
            expectIdsExist(entry, checked);
        }
        // Records are walked through their type's fields. Nothing remembers what was visited, so
        // the value must not lead back to itself.
        if (const auto record = value.as<CacheBase>())
            for (const Field& field : record->recordType()->fields)
                expectIdsExist(field.get(*record), checked);
    }

    /// Plays the record as the client does, and returns its attacks.
    Records<PKAttackVO> replay(const PKResultVO& result) {
        Records<PKAttackVO> attacks;
        Numbers troops[2];
        const auto troopsOf = [](const Records<PKHeroVO>& side) {
            Numbers each;
            for (const auto& hero : side)
                each.push_back(hero->troop);
            return each;
        };
        troops[0] = troopsOf(result.fighter1);
        troops[1] = troopsOf(result.fighter2);
        for (const auto& round : result.rounds) {
            // Each round must open with exactly the troops that the blows so far have left. The
            // lists are compared whole, so a fallen hero keeps its place with 0.
            EXPECT_TRUE(std::ranges::equal(troops[0], troopsOf(round->fighter1)));
            EXPECT_TRUE(std::ranges::equal(troops[1], troopsOf(round->fighter2)));
            for (const auto& thread : round->threads)
                for (const auto& attack : thread->attacks) {
                    // Sides and places count from 1: posx 2 gives own 1, and the hurts then fall
                    // on side 0.
                    const int own = toInt(attack->posx) - 1;
                    EXPECT_GT(troops[own][toInt(attack->posy) - 1], 0);
                    for (const auto& hurt : attack->hurts) {
                        double& target = troops[1 - own][toInt(hurt->posy) - 1];
                        EXPECT_GT(target, 0);
                        // A blow of 500 on 300 troops leaves 0, not -200, and a further blow on
                        // that hero would fail the check above.
                        target = std::max(0.0, target - hurt->point);
                    }
                    attacks.push_back(attack);
                }
        }
        const int winner = toInt(result.winner) - 1;
        EXPECT_GT(std::ranges::max(troops[winner]), 0);
        // The loser has troops left exactly when the fight went to a third round; a shorter one
        // ends with its whole side at 0.
        EXPECT_EQ(std::ranges::max(troops[1 - winner]) > 0, result.rounds.size() == 3);
        EXPECT_EQ(result.star > 0, winner == 0);
        return attacks;
    }

    DataBase db;
    ManualClock clock;
    Random random{1};
    Records<PassportVO> rivals;
    Ref<PassportVO> grown;
};

} // namespace

TEST_F(World, EveryIdInTheGrownRoleAndOnTheServerExists) {
    int checked = 0;
    expectIdsExist(grown, checked);
    expectIdsExist(makeServer(db, 1, "一区", rivals, clock), checked);
    // Without a floor, a walk that found no ids would pass.
    EXPECT_GT(checked, 1000);

    ASSERT_EQ(stagedHeroes(*grown).size(), 6);
    for (const auto& hero : stagedHeroes(*grown)) {
        // These are keys of the role's own records, which the walk above doesn't look up.
        EXPECT_TRUE(grown->getPlayerhero(hero->partner));
        EXPECT_TRUE(grown->getEquip(hero->equip4));
        EXPECT_TRUE(grown->getSkill(hero->skill2));
    }
    EXPECT_TRUE(grown->getPlayerhero("playerhero:hero_120")->relations.contains("hero_120.0"));
}

TEST_F(World, FightsReplayConsistentlyAndUseEveryKindOfBlow) {
    std::set<QString> seen;
    std::vector<LineUp> opponents{lineUpOf(*db.worldboss.front(), 1e6), lineUpOf(db, *db.ladder.front()),
                                  lineUpOf(db, *db.bloodystagegroup.back(), *db.bloodydifficulty.back())};
    for (const auto& rival : rivals)
        opponents.push_back(lineUpOf(db, *rival));
    for (const auto& battle : db.war.back()->battles)
        opponents.push_back(lineUpOf(db, *battle));
    for (const LineUp& opponent : opponents) {
        const auto result = fight(lineUpOf(db, *grown), opponent, random);
        const auto attacks = replay(*result);
        EXPECT_LE(attacks.size(), 16);
        EXPECT_FALSE(result->rounds[0]->fighter1[0]->bufs.empty());
        EXPECT_EQ(result->debuf2, grown->tech0);
        seen.insert("rounds " + toText(result->rounds.size()));
        seen.insert("winner " + toText(result->winner));
        for (const auto& attack : attacks) {
            // The skill's id stands before the first colon. If it finds no skill, the blow counts
            // as plain.
            const auto skill = db.get<SkillVO>(attack->skillid.section(':', 0, 0));
            seen.insert(skill ? skill->target->uuid + (toInt(skill->quality->uuid) < 2 ? " super" : "") : "plain");
        }
    }
    // Equality works both ways: a kind that never came up fails, and so does an unexpected one.
    // The opponents must stay varied enough to bring out all ten.
    EXPECT_EQ(seen, (std::set<QString>{"rounds 1", "rounds 2", "rounds 3", "winner 1", "winner 2", "plain", "single",
                                       "all", "single super", "all super"}));
}

TEST_F(World, EveryStartingHeroWinsTheFirstBattlesAlone) {
    for (const char* hero : {"hero_7", "hero_18", "hero_95"})
        for (const char* battle : {"war_1.0", "war_1.1"})
            for (int attempt = 0; attempt < 20; ++attempt) {
                // Each attempt gets a new role, while the random generator runs on from fight to
                // fight.
                const auto player = newRole(db, "passport:test:2", "新人", hero, clock);
                const auto result = fight(lineUpOf(db, *player), lineUpOf(db, *db.get<WarBattleVO>(battle)), random);
                EXPECT_EQ(result->winner, 1) << hero << " in " << battle;
            }
}
