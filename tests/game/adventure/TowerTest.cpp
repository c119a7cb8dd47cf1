/*
 * Tests the tower of trials on two levels: the rules that derive the current step, the draws and
 * the totals from a player's run records, and the views that play those steps. Runs are built by
 * hand or taken from the sandbox player, and rule tests assign them straight to the player. The
 * view tests go through battle, draw and enhancement panels until the tower returns to its start
 * or shows the result.
 */
#include "game/common/group/tip/GuideTipView.h"
#include "game/gamefront/adventure/bloody/BloodyView.h"
#include "game/gamefront/adventure/bloody/TowerRules.h"
#include "routes/battle.h"
#include "routes/hero.h"
#include "routes/rank.h"
#include "support/GameTest.h"
#include "support/Spy.h"

namespace {

using sandbox::Turn;

// Builds a run standing at the given stage. The fields are applied last, so they can override the
// defaults, as {"attack", 0} does for a run still waiting for its first bonus.
Ref<CampaignBloodVO> runAt(int stage, std::initializer_list<std::pair<const char*, Value>> fields = {}) {
    const auto run = Ref<CampaignBloodVO>::make();
    run->step = QString("bloodystagegroup_%1_2").arg(stage);
    run->attack = 0.29;
    for (const auto& [name, value] : fields)
        run->set(name, value);
    return run;
}

// Flattens reward lines to one string such as "training*5 m1*900", so that a single comparison
// covers items, amounts and order.
QString listed(const CheckedList<ItemEntry>& lines) {
    QStringList parts;
    for (const ItemEntry& line : lines)
        parts << line.record()->uuid + u'*' + toText(line.value);
    return parts.join(u' ');
}

struct TrialTower : GameTest {
    bool at(const QString& panel) const { return ui.visible("BloodyView." + panel); }
    /// Also gets past the fight and the rewards that it leads to.
    void tap(const QString& path) {
        ui.tap("BloodyView." + path);
        ui.rest();
        // A fight leaves two views to dismiss, whereas a reward or a question leaves one. When
        // none of them opened, as with a refused request, the tap is all that happens.
        if (isOpen<BattleFightView>()) {
            ui.tap("BattleFightView._btnReturn");
            ui.tap("BattleResultView._btnOk");
        } else if (ui.visible("ItemAlertView")) {
            ui.tap("ItemAlertView._btnOk");
        } else if (ui.visible("ConfirmView")) {
            ui.tap("ConfirmView.ok");
        }
        ui.rest();
    }
    // Taps whatever the visible panel offers until the run is over. The limit of 80 keeps a panel
    // that does not change from looping forever.
    void climb() {
        for (int taps = 0; taps < 80 && !at("_mcStart") && !at("_mcResult"); ++taps)
            tap(at("_mcInit")      ? "_mcInit._mcAttruse.0"
                : at("_mcDraw")    ? "_mcDraw._btnDraw"
                : at("_mcEnhance") ? "_mcEnhance._mcList.0"
                                   : "_mcBattle._mcList.2");
    }
    // The pointer to member selects which of the two runs to move. Only the step is copied, so
    // stars, bonuses and the rest of the run stay as they were earned.
    void skipTo(int stage, Ref<CampaignBloodVO> PassportVO::*run) {
        edit([=](Turn& turn) { (turn.player().*run)->step = runAt(stage)->step; });
    }
};

TEST_F(TrialTower, TwoRunsLeadToTheResultAndTheBoard) {
    const double copper = player().m1;
    open<BloodyView>();
    tap("_mcStart._btnArchive");
    ASSERT_TRUE(at("_mcBattle"));
    EXPECT_EQ(ui.text("BloodyView._mcBattle._mcInfo._tfStep"), "14");
    EXPECT_EQ(numberIn(player().festivitystat, "bloodystar"), 42);
    tap("_mcBattle._mcList.0");
    ASSERT_TRUE(at("_mcDraw"));
    EXPECT_EQ(numberIn(player().festivitystat, "bloodystage"), 15);
    tap("_mcDraw._btnDraw");
    ASSERT_TRUE(at("_mcEnhance"));
    tap("_mcEnhance._mcList.0");
    EXPECT_EQ(ui.text("BloodyView._mcBattle._mcInfo._tfLeft"), "22");
    // Jumping to stage 28 leaves a short stretch for climb() to finish.
    skipTo(28, &PassportVO::bloodyarchive1);
    climb();

    tap("_mcStart._btnStart");
    EXPECT_EQ(ui.text("BloodyView._mcInit._tfAdd"), "18%");
    skipTo(28, &PassportVO::bloodyarchive2);
    climb();
    ASSERT_TRUE(at("_mcResult"));
    // The result covers both runs, so it is compared with the copper gained since before the first
    // one.
    EXPECT_EQ(ui.text("BloodyView._mcResult._mcList.0._mcItem"), toText(player().m1 - copper));

    tap("_mcResult._btnReturn");
    tap("_mcStart._btnStart");
    EXPECT_TRUE(at("_mcBattle")) << "a player on the board gets no first bonus";
}

TEST_F(TrialTower, TheStepFollowsTheRuns) {
    using enum Tower::Step;
    const auto over = runAt(9, {{"finished", 1}});
    const char* const won = "bloodystagegroup_2_2";
    // Each row holds the two runs and the expected step. An empty step or a missing first run
    // means Start. A pending draw comes before a pending enhancement, and both come before the end
    // of a finished run. An enhancement of "0" counts as none. One finished run leads back to
    // Start, two lead to Result.
    const std::tuple<Ref<CampaignBloodVO>, Ref<CampaignBloodVO>, Tower::Step> cases[] = {
        {nullptr, over, Start},
        {runAt(3, {{"step", ""}}), nullptr, Start},
        {runAt(0, {{"attack", 0}}), nullptr, FirstBonus},
        {runAt(3, {{"before", won}, {"enhance", "bloodyenhance_0"}, {"finished", 1}}), nullptr, Draw},
        {runAt(3, {{"before", won}, {"draw", 1}, {"enhance", "bloodyenhance_0"}, {"finished", 1}}), nullptr, Enhance},
        {runAt(3, {{"enhance", "0"}}), over, Battle},
        {over, nullptr, Start},
        {over, over, Result},
    };
    for (int row = 0; const auto& [first, second, expected] : cases) {
        player().bloodyarchive1 = first, player().bloodyarchive2 = second;
        EXPECT_EQ(Tower::position().step, expected) << "row " << row++;
    }
}

TEST_F(TrialTower, TheSecondRunDrawsOnlyItsFurtherStars) {
    const char* const won = "bloodystagegroup_0_2";
    // The local reference keeps the run alive and shared: changing it changes the player's run,
    // and it can still be asked after the player's field is cleared.
    const auto run = player().bloodyarchive2 = runAt(1, {{"before", won}, {"starreward", 9}});
    EXPECT_EQ(listed(Tower::drawOf(run).lines), "training*5 m1*900");
    // Seven stars were already drawn for this stage, so nine leave two to pay, 200 copper at 100 a
    // star, and the training item is not given again. With seven stars nothing is left.
    player().bloodydrawstars = Value::object({{won, 7}});
    EXPECT_EQ(listed(Tower::drawOf(run).lines), "m1*200");
    run->starreward = 7;
    EXPECT_EQ(Tower::drawOf(run).kind, Tower::Draw::AlreadyDrawn);
    // Once the run is no longer the player's second one, the record of drawn stars does not reduce
    // it: seven stars pay 700 and the item.
    player().bloodyarchive2 = nullptr;
    EXPECT_EQ(listed(Tower::drawOf(run).lines), "training*5 m1*700");
}

TEST_F(TrialTower, TheResultSumsTheBetterRun) {
    const auto first = player().bloodyarchive1 = runAt(3, {{"m1", 500}, {"staramount", 6}});
    const auto second = player().bloodyarchive2 = runAt(3, {{"m1", 40}, {"staramount", 6}});
    // Equal stars favour the second run, even though the first holds more copper. One star more
    // turns the choice round.
    EXPECT_EQ(Tower::bestRun(), second);
    first->staramount = 7;
    EXPECT_EQ(Tower::bestRun(), first);
    second->step = "bloodystagegroup_unknown";
    // Asking twice shows that the sum is made afresh each time: 500 and 40 give 540 on both
    // passes.
    for (int showing = 0; showing < 2; ++showing)
        EXPECT_EQ(listed(Tower::totals()), "m1*540 training*10 0*1");
}

TEST_F(TrialTower, TheOldJourneySaysWhyItIsClosed) {
    EXPECT_EQ(Tower::jumpRefusal(), "");
    // Each change stays in place while the next is added, so the test also fixes which refusal
    // wins: the VIP level over the missing run of yesterday, and that over the differing group.
    player().bloodyarchive3->step = "bloodystagegroup_14_0";
    EXPECT_TRUE(Tower::jumpRefusal().contains("组别不一致"));
    player().bloodyarchive3->storetime -= 24 * 3600;
    EXPECT_TRUE(Tower::jumpRefusal().contains("您昨日并无"));
    player().vip = 3;
    EXPECT_EQ(Tower::jumpRefusal(), "VIP4及以上用户可使用一键跳过功能");
}

TEST_F(TrialTower, APickThatCameToNothingCanBeMadeAgain) {
    player().bloodyarchive1 = runAt(3, {{"starleft", 15}});
    open<BloodyView>();
    EXPECT_EQ(ui.text("BloodyView._mcBattle._mcInfo._mcAttruse.0"), "29%");
    server.refuseNext("bloody.battle");
    tap("_mcBattle._mcList.1");
    // Both a refusal and an answer without content must leave the battle panel ready, so the same
    // pick is sent twice.
    server.answerNext("bloody.battle", Value::object());
    tap("_mcBattle._mcList.1");
    EXPECT_EQ(calls().count("bloody.battle(bloodydifficulty_1)"), 2);
    EXPECT_TRUE(at("_mcBattle"));

    // With 15 stars left the second bonus is too dear, while the first costs exactly 15 and still
    // reaches the confirmation.
    player().bloodyarchive1->enhance = "bloodyenhance_4,bloodyenhance_8";
    open<BloodyView>();
    ui.tap("BloodyView._mcEnhance._mcList.1");
    ui.untilShown("您剩余的星数不能购买此属性");
    ui.tap("BloodyView._mcEnhance._mcList.0");
    ui.untilShown("花费15星，加强15%攻击吗?");
}

TEST_F(TrialTower, TheRankingShowsEachGroupsBoard) {
    spyOn<HeroShipInfoView>();
    // Zero stars are shown as an empty text, and the emptied second board makes its tab show the
    // guide tip instead.
    App::db->server->bloody1[1].set("staramount", 0);
    App::db->server->bloody2 = {};
    open<BloodyRankView>();
    ui.tap("BloodyRankView._mcTab.1");
    EXPECT_EQ(ui.text("BloodyRankView._mcList.1._mcInfo._tfM3"), "144");
    EXPECT_EQ(ui.text("BloodyRankView._mcList.1._mcInfo._tfStar"), "");
    ui.tap("BloodyRankView._mcList.1._btnUse");
    EXPECT_EQ(Value(Spy<HeroShipInfoView>::take().value().passport), App::db->server->bloody1[1]["passport"]);
    ui.tap("BloodyRankView._mcTab.2");
    EXPECT_TRUE(App::guideTip->stage());

    // Opening the view again starts from a tab with entries, so the tip from the empty board must
    // be gone.
    open<BloodyRankView>();
    EXPECT_FALSE(App::guideTip->stage());
    EXPECT_EQ(ui.text("BloodyRankView._mcList.0._mcInfo._tfM3"), "100");
}

} // namespace
