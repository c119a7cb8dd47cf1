/*
 * Covers the skill list, the chooser for a hero's slot, the picker of skills to consume and the
 * enhancement that uses them. Most tests first reduce the player to a known stock with ownOnly,
 * and wear puts a skill on a hero after that. The picker is opened both alone and from the
 * enhancement screen, to which it hands its choice through a callback. One test measures painted
 * area instead of content.
 */
#include "game/gamefront/skill/SkillListAddView.h"
#include "game/gamefront/skill/SkillListUpgradeView.h"
#include "game/gamefront/skill/SkillSelectView.h"
#include "routes/hero.h"
#include "support/GameTest.h"
#include "support/Gear.h"

using testing::ElementsAre;

namespace {

struct SkillScreens : GameTest {
    // Reads the row keys of a panel from top to bottom, so a comparison covers the order as well
    // as the contents.
    template <class View>
    static QStringList listed() {
        return keysIn(App::dialog->getPanel<View>()._mcItem);
    }
    void tick(std::initializer_list<int> rows) {
        for (const int row : rows)
            ui.tap(QString("SkillSelectView._mcItem.%1._mcSelect").arg(row));
    }
};

TEST_F(SkillScreens, TheListSortsAndFiltersByGrade) {
    ownOnly(*this, {{"skill_1:a", 1}, {"skill_3:a", 1}, {"skill_2:a", 9}});
    open<SkillListUpgradeView>();
    // The high level of skill_2 does not lift it above skill_3. The later check finds the order
    // turned round and skill_3 filtered out, so both settings hold together.
    EXPECT_THAT(listed<SkillListUpgradeView>(), ElementsAre("skill_3:a", "skill_2:a", "skill_1:a"));
    ui.tap("SkillListUpgradeView._btnPiace");
    ui.tap("SkillListUpgradeView._btnSelect");
    ui.tap("SortItemView._mcType0");
    ui.tap("SortItemView._btnOk");
    EXPECT_THAT(listed<SkillListUpgradeView>(), ElementsAre("skill_1:a", "skill_2:a"));
}

TEST_F(SkillScreens, TheChooserOverTheHeroDetailPaintsNothingWhileOnlyTheFiguresBeneathBreathe) {
    Stage& stage = *services.stage;
    stage.setSize(1920, 1080);
    open<HeroShipInfoView>({.heroId = stagedHero(*this).id});
    open<SkillListAddView>({1, stagedHero(*this).id, stagedHero(*this).skill2}, false);
    // Sums the area of the damaged rectangles over a number of frames, after a picture has been
    // taken and so with the stage already drawn.
    const auto paintedOver = [&](int frames) {
        ui.picture();
        double pixels = 0;
        for (int frame = 0; frame < frames; ++frame) {
            ui.advance(services.runtime.frameInterval);
            for (const QRect& rect : stage.takeDamage())
                pixels += double(rect.width()) * rect.height();
        }
        return pixels;
    };
    EXPECT_EQ(paintedOver(30), 0);
    // A stopped animation would paint nothing either, so work must still be pending for the zero
    // above to mean anything.
    EXPECT_TRUE(services.runtime.nextWork()) << "the figures still breathe";

    ui.tap("SkillListAddView.close");
    ui.rest();
    EXPECT_GT(paintedOver(30), 0) << "the detail's figure shows its breath again, under the mask too";
}

TEST_F(SkillScreens, TheChooserTakesASkillFromAnotherHero) {
    ownOnly(*this, {{"skill_1:a", 1}, {"skill_3:a", 1}});
    wear(*this, 0, "skill3", "skill_1:a");
    wear(*this, 1, "skill2", "skill_3:a");
    int redraws = 0;
    open<SkillListAddView>({2, stagedHero(*this).id, "skill_1:a", {life, [&] { ++redraws; }}});
    EXPECT_THAT(listed<SkillListAddView>(), ElementsAre("skill_3:a"));
    EXPECT_EQ(ui.text("SkillListAddView._mcItem.0._btnUse"), "替换");
    // The first attempt is refused and must not redraw; the second moves the skill and redraws
    // exactly once. The hero who wore it is left with an empty slot.
    server.refuseNext("skill.ship");
    ui.tap("SkillListAddView._mcItem.0._btnUse");
    ui.rest();
    EXPECT_EQ(redraws, 0);
    ui.tap("SkillListAddView._mcItem.0._btnUse");
    ui.rest();
    EXPECT_EQ(stagedHero(*this).skill3, "skill_3:a");
    EXPECT_FALSE(player().getSkill(stagedHero(*this, 1).skill2));
    EXPECT_EQ(redraws, 1);
    EXPECT_FALSE(isOpen<SkillListAddView>());
}

TEST_F(SkillScreens, ThePickerHandsBackAtMostSixRealRows) {
    Stacks skills;
    // The falling numbers fix the order, so row n holds the key ending in n.
    for (int index = 0; index < 9; ++index)
        skills.push_back({"skill_1:m" + QString::number(index), 20 - index});
    ownOnly(*this, skills);
    Texts picked;
    const SkillSelectArgs args{.callback = {life, [&](const Texts& keys) { picked = keys; }}};
    open<SkillSelectView>(args);
    // Seven rows are ticked, one above the limit, so nothing is handed back.
    tick({0, 1, 2, 3, 4, 5, 8});
    ui.tap("SkillSelectView._btnSelectOk");
    EXPECT_TRUE(ui.shows("一次最多可以选6个技能"));
    EXPECT_TRUE(picked.empty());

    App::dialog->getPanel<SkillSelectView>()._mcItem.setPage(1);
    // On the second page this selects m6, m7 and m8 in place of the earlier ticks. Then row 0 is
    // added, row 7 taken out and row 1 added, and the result keeps the order of picking.
    ui.tap("SkillSelectView._allselebtn");
    tick({0, 7, 1});
    ui.tap("SkillSelectView._btnSelectOk");
    EXPECT_THAT(picked, ElementsAre("skill_1:m6", "skill_1:m8", "skill_1:m0", "skill_1:m1"));
}

TEST_F(SkillScreens, AnEnhancementConsumesThePickedSkillsAndShowsTheChange) {
    ownOnly(*this, {{"skill_3:a", 1}, {"skill_12:a", 3}, {"skill_13:a", 2}, {"skill_1:worn", 1}});
    wear(*this, 0, "skill2", "skill_1:worn");
    open<SkillListUpgradeView>();
    ui.tap("SkillListUpgradeView._mcItem.0._btnUse");
    ui.tap("SkillUpgradeView._btnUpgrade");
    EXPECT_TRUE(ui.shows("没有选择吞噬技能书"));
    EXPECT_EQ(ui.text("SkillUpgradeView._tfExp"), "0/200");

    ui.tap("SkillUpgradeView._mcSkills.0");
    // Neither the skill being enhanced nor the one a hero wears is offered for consumption.
    EXPECT_THAT(listed<SkillSelectView>(), ElementsAre("skill_12:a", "skill_13:a"));
    ui.tap("SkillSelectView._allselebtn");
    ui.tap("SkillSelectView._btnSelectOk");
    ui.tap("SkillUpgradeView._mcSkills.2");
    // Unticks a row and closes without confirming, so the earlier pick of two skills must remain.
    tick({0});
    ui.tap("SkillSelectView.close");
    EXPECT_EQ(ui.text("SkillUpgradeView._tfSkillsExp"), "201"); // 101.6 and 100.8, each floored

    ui.tap("SkillUpgradeView._btnUpgrade");
    ui.rest();
    EXPECT_EQ(ui.text("SkillUpgradeView._mcResult"), "等级 Lv.1 Lv.2 160 192 强化成功");
    // Of the 201 points, 200 complete level 1 and the remaining 1 counts towards the 400 of level
    // 2.
    EXPECT_EQ(ui.text("SkillUpgradeView._tfExp"), "1/400");
    EXPECT_THAT(listed<SkillListUpgradeView>(), ElementsAre("skill_3:a", "skill_1:worn"));
    EXPECT_EQ(timesHeard("itembox"), 1);
    // After a result this press goes back to the empty slots and sends no second call.
    ui.tap("SkillUpgradeView._btnUpgrade");
    EXPECT_TRUE(ui.visible("SkillUpgradeView._mcSkills"));
    EXPECT_EQ(calls().size(), 1);
}

} // namespace
