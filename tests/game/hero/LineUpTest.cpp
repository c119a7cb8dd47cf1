/*
 * Checks the line-up from its bare rules up to the strip on the front screen, the hero picker and
 * the hero detail. Most cases set level and line-up keys through `edit`, tap a position on the
 * strip or open the detail directly, and then compare the server call with what the screens
 * redraw. Positions are counted from 0 both in the strip's paths and in the calls. Player records
 * and templates are shared with the screens, so a case reads them again after an action to learn
 * the new state.
 */
#include "game/common/LineUp.h"
#include "game/gamefront/hero/HeroShipInfoView.h"
#include "game/gamefront/index/ArmyInfoView.h"
#include "routes/index.h"
#include "support/GameTest.h"

namespace {

using sandbox::Turn;
using testing::ElementsAre;
using testing::HasSubstr;

// These are keys of the player's own heroes, as used in `stagefighter` and in server calls, not
// template ids such as hero_3.
const QString guanYu = "playerhero:hero_120", zhangFei = "playerhero:hero_3", diaoChan = "playerhero:hero_23";

struct LineUpTest : GameTest {
    const QString strip = "GameFrontView._mcArmy._mcHeroes.";

    // Level and keys change within one edit, so the screens never see the new level with the old
    // line-up.
    void setLineUp(double level, const Values& keys) {
        edit([&](Turn& turn) {
            turn.player().level = level;
            turn.player().stagefighter = keys;
        });
    }
    /// The path of the picker's row that shows the name.
    QString pickerRow(const QString& name) {
        // The loop also ends at the first row that does not exist. For an absent name it therefore
        // returns a path that finds nothing, which is how the cases check that a hero is not
        // offered.
        for (int index = 0;; ++index)
            if (const QString row = "HeroShipChangeView._mcItem." + QString::number(index);
                !ui.find(row) || ui.text(row).contains(name))
                return row;
    }
    void tapAndRest(const QString& path) {
        ui.tap(path);
        ui.rest();
    }
};

// Works on hand-made records, without the fixture or a screen. A free position is shown as an
// empty string and a lock with its level.
TEST(LineUpRulesTest, PositionsOpenInOrderAndEndWithOneLock) {
    const auto entries = [](std::initializer_list<double> levels) {
        PassportVO player;
        player.level = 15;
        player.stagefighter = {"a"};
        Records<StagePosVO> stages;
        for (const double level : levels) {
            stages.push_back(Ref<StagePosVO>::make());
            stages.back()->level = level;
        }
        QStringList shown;
        for (const auto& entry : LineUp::countNum(player, stages))
            shown << (entry.locked ? "lock " + toText(orZero(entry.level)) : entry.heroId);
        return shown;
    };
    // Level 15 just meets the second stage, so that position is open and empty; 20 is the first
    // one out of reach.
    EXPECT_THAT(entries({1, 15, 20}), ElementsAre("a", "", "lock 20"));
    // The list stops at the first lock: the third stage needs only 10, which level 15 would meet,
    // yet it is left out.
    EXPECT_THAT(entries({1, 30, 10}), ElementsAre("a", "lock 30"));
    // When the stages run out a closing lock is still added. It has no level of its own, which
    // `orZero` turns into 0.
    EXPECT_THAT(entries({1}), ElementsAre("a", "lock 0"));
}

TEST_F(LineUpTest, ANewPositionIsAnnouncedOnlyForARiseWithinOneLogin) {
    const auto announced = [&] {
        // The first wait gives the announcement time to appear, the second lets it go, so that one
        // check cannot see the toast of the one before.
        ui.advance(700);
        const bool shown = ui.shows("新阵位开启");
        ui.advance(4000);
        return shown;
    };
    setLineUp(1, {guanYu});
    EXPECT_FALSE(announced());
    setLineUp(3, {guanYu});
    EXPECT_TRUE(announced());

    // Another player's record of level 60 takes the place of the own one, as after a new login.
    // The rise from 3 to 60 is then between two players and must stay silent. The own record is
    // put back before the wait.
    const auto other = Ref<PassportVO>::make();
    other->level = 60;
    const auto own = std::exchange(App::db->passport, other);
    ui.get<ArmyInfoView>("GameFrontView._mcArmy").updateArmy();
    App::db->passport = own;
    EXPECT_FALSE(announced());
}

TEST_F(LineUpTest, AnEmptyPositionTakesAFreeHeroAndPagingSkipsTheGap) {
    // At level 3 positions 0 to 2 are open, with only the first filled, and position 3 is the lock
    // that asks for level 7.
    setLineUp(3, {guanYu});
    ui.tap(strip + "3");
    ui.untilShown("本阵位需要玩家等级 7 级后开启。");

    // Position 2 is filled while 1 stays empty, which leaves the gap that paging has to skip
    // later.
    tapAndRest(strip + "2");
    EXPECT_EQ(ui.find(pickerRow("关羽")), nullptr);
    tapAndRest(pickerRow("貂蝉") + "._btnUse");
    EXPECT_EQ(lastCall(), "hero.ship(playerhero:hero_23,2)");
    EXPECT_FALSE(isOpen<HeroShipChangeView>());
    EXPECT_EQ(ui.text(strip + "1"), "点击上阵");
    EXPECT_EQ(ui.text(strip + "2"), "貂蝉");

    tapAndRest(strip + "0");
    EXPECT_FALSE(ui.canTap("HeroShipInfoView._btnPrev"));
    ui.tap("HeroShipInfoView._btnNext");
    EXPECT_EQ(ui.text("HeroShipInfoView._tfName"), "貂蝉");
    // Paging ends at the last filled position and does not wrap round, just as it could not go
    // back from the first.
    EXPECT_FALSE(ui.canTap("HeroShipInfoView._btnNext"));
}

TEST_F(LineUpTest, AFullLineUpScrollsToItsLastLock) {
    // The closing lock has no level to name, so its message differs from that of a lock opened by
    // level. It lies outside the strip's view until the drag.
    EXPECT_FALSE(ui.canTap(strip + "6"));
    ui.drag(strip + "3", {-600, 0});
    ui.tap(strip + "6");
    ui.untilShown("敬请期待后续开放");
}

TEST_F(LineUpTest, TheDetailSwapsPositionsButNotPartners) {
    open<HeroShipInfoView>({.heroId = zhangFei});
    tapAndRest("HeroShipInfoView._btnChange");
    EXPECT_EQ(ui.find(pickerRow("张飞")), nullptr);
    // The refusal leaves the picker open, so the next row can be tapped without opening it again.
    ui.tap(pickerRow("关平") + "._btnUse");
    ui.untilShown("副将不可换位");

    EXPECT_EQ(ui.text(pickerRow("关羽") + "._btnUse"), "换位");
    tapAndRest(pickerRow("关羽") + "._btnUse");
    // The detail stays on position 1 and shows whoever stands there after the swap, now 关羽. The
    // partner call below names position 1 for the same reason.
    EXPECT_EQ(lastCall(), "hero.replace(fighter,1,0)");
    EXPECT_EQ(ui.text("HeroShipInfoView._tfName"), "关羽");

    tapAndRest("HeroShipInfoView._mcPartner");
    tapAndRest(pickerRow("貂蝉") + "._btnUse");
    EXPECT_EQ(lastCall(), "partner.ship(playerhero:hero_23,1)");
    EXPECT_THAT(ui.get<Image>("HeroShipInfoView._mcPartnerIcon").skin().toStdString(), HasSubstr("hero_23"));
}

TEST_F(LineUpTest, LockedSlotsAreRefusedAndOneTapEquipsTheRest) {
    setLineUp(5, {diaoChan});
    // A whole player is passed here instead of a hero key; the detail then starts with a hero of
    // that player's line-up.
    open<HeroShipInfoView>({App::db->passport});
    ui.tap("HeroShipInfoView._mcPartner");
    ui.untilShown("本副将位需要玩家等级 12 级后开启。");
    ui.tap("HeroShipInfoView._mcEquip5");
    ui.untilShown("本神器位只对神将开启。");

    // The text of the whole equipment list is searched, so the count is the number of empty slots:
    // four before the tap, none after. The refused equip5 lies outside that list and must stay
    // empty.
    EXPECT_EQ(ui.text("HeroShipInfoView._mcEquip").count("无装备"), 4);
    tapAndRest("HeroShipInfoView._btnEquip");
    EXPECT_EQ(ui.text("HeroShipInfoView._mcEquip").count("无装备"), 0);
    EXPECT_TRUE(player().getPlayerhero(diaoChan)->equip5.isEmpty());
}

TEST_F(LineUpTest, OnlyKeysInTheLineUpAreEditable) {
    // `editable` needs the key of a hero in the own line-up. The same hero passed as a record is
    // shown alone and read-only, and a friend can be paged through but not changed.
    const struct {
        HeroShipInfoArgs args;
        bool editable, paged;
    } cases[] = {{{.heroId = guanYu}, true, true},
                 {{.heroId = diaoChan}, false, false},
                 {{.heroId = player().getPlayerhero(guanYu)}, false, false},
                 {{player().friendsList()[0]}, false, true}};
    for (const auto& [args, editable, paged] : cases) {
        open<HeroShipInfoView>(args);
        EXPECT_EQ(ui.visible("HeroShipInfoView._btnChange"), editable);
        EXPECT_EQ(ui.visible("HeroShipInfoView._btnNext"), paged);
        EXPECT_NE(ui.text("HeroShipInfoView._mcAttruse.0._tfNum"), "0");
        EXPECT_EQ(ui.visible("HeroShipInfoView._mcAttruse.0._mcAdd"), paged);
    }
}

TEST_F(LineUpTest, TheDetailShowsBondsAndTheArtifactAndReportsOnlyItsOwnClose) {
    int closes = 0;
    // The callback is bound to `life` and counts closings; the same arguments serve both openings.
    const HeroShipInfoArgs args{.heroId = guanYu, .callback = {life, [&] { ++closes; }}};
    open<HeroShipInfoView>(args);
    auto& detail = App::dialog->getPanel<HeroShipInfoView>();
    // Red names mark the active bonds. Their ids, joined with colons in row order, must equal the
    // hero's `relations` text, so the order counts as well.
    QStringList red;
    for (int index = 0; index < detail._mcRelations.count(); ++index)
        if (detail._mcRelations.cell(index)->_tfName.colour() == 0xff0000)
            red << detail._mcRelations.rows()[index]->id;
    EXPECT_FALSE(red.empty());
    EXPECT_EQ(red.join(u':'), player().getPlayerhero(guanYu)->relations);
    EXPECT_EQ(detail._mcEquip5Icon.frameCount(), 6);
    EXPECT_TRUE(detail._mcEquip5Icon.playing());

    tapAndRest("HeroShipInfoView._mcRelationsInfo");
    EXPECT_FALSE(isOpen<HeroShipInfoView>());
    EXPECT_TRUE(ui.visible("HeroInfoView._mcRelations"));
    // Leaving for the hero card also closes the detail, but the callback must stay silent; only
    // the detail's own close button raises the count to 1.
    EXPECT_EQ(closes, 0);
    open<HeroShipInfoView>(args);
    ui.tap("HeroShipInfoView.close");
    EXPECT_EQ(closes, 1);
}

TEST_F(LineUpTest, ASlotIsFilledEnhancedAndReplacedWithoutLeavingTheDetail) {
    setLineUp(60, {diaoChan});
    tapAndRest(strip + "0");
    // Looked up at each use, so that the expected calls below are built from what the hero wears
    // after the change.
    const auto hero = [&] { return player().getPlayerhero(diaoChan); };
    const QString skill = "HeroShipInfoView._mcSkill.2", armour = "HeroShipInfoView._mcEquip.1._mcItem";
    // Reads the cell before and after the action and demands a difference. The action must
    // therefore change something visible, which is why replacing picks row 2 and not row 0 again.
    const auto expectRedrawn = [&](const QString& cell, const QString& action) {
        const QString before = ui.text(cell);
        tapAndRest(action);
        EXPECT_NE(ui.text(cell), before) << action.toStdString();
    };

    ui.tap(skill);
    expectRedrawn(skill, "SkillListAddView._mcItem.0._btnUse");
    ui.tap(skill);
    ui.tap("SkillShipInfoView._btnReplace");
    expectRedrawn(skill, "SkillListAddView._mcItem.2._btnUse");
    // Cells count from 0 and the hero's fields from 1: cell 2 is skill3, and equipment cell 1 is
    // equip2.
    EXPECT_EQ(lastCall(), "skill.ship(" + hero()->skill3 + "," + diaoChan + ",skill3)");
    ui.tap(skill);
    ui.tap("SkillShipInfoView._btnUpgrade");
    ui.tap("SkillUpgradeView._mcSkills.0");
    ui.tap("SkillSelectView._allselebtn");
    ui.tap("SkillSelectView._btnSelectOk");
    expectRedrawn(skill, "SkillUpgradeView._btnUpgrade");
    ui.tap("SkillUpgradeView.close");

    ui.tap("HeroShipInfoView._mcEquip.1");
    expectRedrawn(armour, "EquipListAddView._mcItem.0._btnUse");
    ui.tap("HeroShipInfoView._mcEquip.1");
    ui.tap("EquipShipInfoView._btnReplace");
    expectRedrawn(armour, "EquipListAddView._mcItem.2._btnUse");
    EXPECT_EQ(lastCall(), "equip.ship(" + hero()->equip2 + "," + diaoChan + ")");
    ui.tap("HeroShipInfoView._mcEquip.1");
    ui.tap("EquipShipInfoView._btnUpgrade");
    // Enhancing is judged by the hero's attributes, not by the armour's cell, so the totals must
    // be redrawn under the open popup.
    expectRedrawn("HeroShipInfoView._mcAttruse", "EquipUpgradeView._btnUpgrade");
    tapAndRest("EquipUpgradeView.close");
    EXPECT_TRUE(ui.canTap("HeroShipInfoView._btnChange"));
}

TEST_F(LineUpTest, AFriendsSlotsOpenReadOnlyCardsOfTheFriendsOwnThings) {
    open<HeroShipInfoView>({player().friendsList()[0]});
    for (const auto& [slot, card] :
         {std::pair<QString, QString>{"_mcSkill.1", "SkillInfoView"}, {"_mcEquip.0", "EquipInfoView"}}) {
        tapAndRest("HeroShipInfoView." + slot);
        // Name and amount on the card must both occur among the slot's own texts, which ties the
        // card to the friend's item and not to one of the player's.
        EXPECT_THAT(ui.texts("HeroShipInfoView." + slot),
                    testing::IsSupersetOf({ui.text(card + "._tfName"), ui.text(card + "._mcInfo._tfAmount")}));
        tapAndRest(card + ".close");
    }
    tapAndRest("HeroShipInfoView._mcSkill.2");
    EXPECT_TRUE(ui.canTap("HeroShipInfoView._btnNext")) << "an empty slot opens nothing";
}

} // namespace
