/*
 * Checks the detail cards of skills and equipment, and the list of places where an item can be
 * found. Cards are opened either with a record and an amount or with the key of an owned piece,
 * which is looked up in a player's maps. Tests that change App::db or the player do so before
 * opening the card that reads the change.
 */
#include "game/common/card/Sources.h"
#include "routes/equip.h"
#include "routes/skill.h"
#include "support/GameTest.h"
#include "support/Gear.h"
#include "support/Spy.h"

using testing::ElementsAre;

namespace {

struct GearCards : GameTest {
    // Keeps the order of the list, since the expectations compare position by position.
    static QStringList sources(const QString& id) {
        QStringList ids;
        for (const auto& source : sourcesOf(App::db->getDataById(id)))
            ids.append(source->id);
        return ids;
    }
};

TEST_F(GearCards, PercentagesAreNotCutByRepresentationError) {
    const auto skill = App::db->get<SkillVO>("skill_24");
    skill->growth = 0.03;
    // In binary floating point 0.29 × 100 comes out just below 29, so plain truncation would show
    // 28%.
    skill->incidence = 0.29;
    open<SkillShipInfoView>({.other = {skill, 8}});
    EXPECT_EQ(ui.text("SkillShipInfoView._tfNum"), "33%");
    EXPECT_EQ(ui.text("SkillShipInfoView._tfBuff"), "防御增加\n29%触发几率");
    EXPECT_FALSE(ui.visible("SkillShipInfoView._btnReplace"));
    // For this skill the button merely closes the card: no upgrade view follows.
    ui.tap("SkillShipInfoView._btnUpgrade");
    ui.rest();
    EXPECT_FALSE(isOpen<SkillShipInfoView>() || isOpen<SkillUpgradeView>());
}

TEST_F(GearCards, APieceShowsItsMainValueOrItsSpecialsAndItsDuration) {
    // The amount packs two values: 2005 is breakup 2 and level 5.
    open<EquipInfoView>({App::db->get<EquipVO>("equip_33"), 2005});
    EXPECT_EQ(ui.text("EquipInfoView._mcInfo"), "Lv.5");
    EXPECT_EQ(ui.text("EquipInfoView._tfBreakup"), "2");
    // The product is 172.8, and the fraction is dropped.
    EXPECT_EQ(ui.text("EquipInfoView._tfNum"), "172"); // (96 + 4 × 12) × 1.2
    EXPECT_EQ(ui.text("EquipInfoView._tfTime"), "3天0秒");
    open<EquipInfoView>({App::db->get<EquipVO>("equip_29"), 1005});
    EXPECT_EQ(ui.text("EquipInfoView._mcAttrs"), "8120 4060");
    EXPECT_FALSE(ui.visible("EquipInfoView._tfNum") || ui.visible("EquipInfoView._tfTime"));
}

TEST_F(GearCards, AKeyIsLookedUpWithItsOwnerAndAMissingOneShowsNothing) {
    const auto rival = Ref<PassportVO>::make();
    // The maps must exist before the next line dereferences one of them.
    sandbox::createMaps(*rival);
    sandbox::putStack(*rival->skill, "theirs", "skill_1", 41);
    // No player is named, so the key is sought among the current player's own skills, where it
    // does not exist.
    open<SkillInfoView>({.skillId = "theirs"});
    open<SkillUpgradeView>({.skillId = "theirs"}, false);
    open<EquipShipInfoView>({.equipId = "gone"}, false);
    EXPECT_FALSE(isOpen<SkillInfoView>() || isOpen<SkillUpgradeView>() || isOpen<EquipShipInfoView>());
    open<SkillInfoView>({.skillId = "theirs", .player = rival});
    EXPECT_EQ(ui.text("SkillInfoView._mcInfo"), "Lv.2");
    EXPECT_EQ(ui.text("SkillInfoView._tfNum"), "48");
}

TEST_F(GearCards, ATimedPieceCountsDownUntilItHasExpired) {
    // The expiry is a moment in seconds, stored under the key of the piece and not under its
    // equipment id.
    edit([](sandbox::Turn& turn) { sandbox::put(turn.player().equiptimeout, "equip_33:1", turn.now() + 5); });
    open<EquipShipInfoView>({.equipId = "equip_33:1"});
    ui.untilShown("2秒");
    ui.untilShown("该军备已过期", 4500);
    // Without any recorded expiry the card can only say that the piece is limited in time.
    player().equiptimeout = nullptr;
    open<EquipShipInfoView>({.equipId = "equip_33:1"});
    EXPECT_EQ(ui.text("EquipShipInfoView._tfTime"), "该军备有时间限制");
}

TEST_F(GearCards, AnInnateSkillIsNeverReplaced) {
    // The spy stands in for the list view and keeps the order it was opened with, so an empty take
    // means it was not opened.
    spyOn<SkillListAddView>();
    const PlayerHeroVO& hero = stagedHero(*this);
    open<SkillShipInfoView>({0, hero.id, hero.skill1});
    EXPECT_EQ(ui.text("SkillShipInfoView._btnReplace"), "关闭");
    ui.tap("SkillShipInfoView._btnReplace");
    ui.rest();
    EXPECT_FALSE(isOpen<SkillShipInfoView>() || Spy<SkillListAddView>::take());
    // The second slot can be changed, and the list must learn which skill is to be replaced.
    open<SkillShipInfoView>({1, hero.id, hero.skill2});
    ui.tap("SkillShipInfoView._btnReplace");
    EXPECT_EQ(Spy<SkillListAddView>::take().value().skillId, hero.skill2);
}

TEST_F(GearCards, VaguerSourcesAreOnlyListedWhileThereIsRoom) {
    EXPECT_THAT(sources("skill_24"), ElementsAre("levelreward_30", "piecewar_2", "itemopenbox_0"));
    EXPECT_THAT(sources("equip_33"), ElementsAre("dialog_eventlist"));
    const auto reward = App::db->get<LevelRewardVO>("levelreward_30")->rewards.back();
    // Two more exact sources fill the three places and push out piecewar_2 and itemopenbox_0.
    for (const char* id : {"levelreward_31", "levelreward_32"})
        App::db->get<LevelRewardVO>(id)->rewards.push_back(reward);
    EXPECT_THAT(sources("skill_24"), ElementsAre("levelreward_30", "levelreward_31", "levelreward_32"));
    // With this table empty the list simply stays shorter than three.
    App::db->itemopenbox = {};
    EXPECT_THAT(sources("skill_25"), ElementsAre("war_4.0", "piecewar_1"));
}

} // namespace
