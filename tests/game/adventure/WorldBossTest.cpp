/*
 * Runs the world boss from the opening of its window to the payout: attacks, the cooldown, the
 * damage dice, the life bar and the ranking. Campaign orders are pushed as commands, much as a
 * server would send them, and the clock is moved by hand. The fixture starts the campaign before
 * it opens the view, and many checks read the view's members directly.
 */
#include "core/utils/TimeUtils.h"
#include "game/gamefront/adventure/WorldBossView.h"
#include "support/GameTest.h"

namespace {

using sandbox::Turn;

struct WorldBoss : GameTest {
    WorldBossView& view = App::dialog->getPanel<WorldBossView>();

    WorldBoss() {
        order("campaign_start");
        open<WorldBossView>();
    }
    void order(const QString& name) {
        App::action->command.push(name, "campaign_worldboss");
        ui.rest();
    }
    // Advances the clock in one jump and lets the interface settle, so the windows must follow the
    // time itself and not a count of ticks.
    void skipMinutes(double minutes) {
        clock.advance(minutes * TimeUtils::MINUTE);
        ui.rest();
    }
    Ref<RoomMemberVO> own() const { return App::db->server->getWorldbossboard(player().id); }
    /// Returns the roll.
    int cast() {
        // The dice need their 5.3 seconds before the face can be read. Its index starts at 0, so 1
        // is added to match the request. The last 600 milliseconds let the multiplier take the
        // roll over.
        ui.tap("WorldBossView._btnHurt");
        ui.advance(5300);
        const int face = view._mcHurtValue.index() + 1;
        EXPECT_EQ(lastCall(), QString("worldboss.cast(%1)").arg(face));
        ui.advance(600);
        return face;
    }
};

// The first window is shut at 40 minutes with a little under 50 to wait, hence "49分". At 90
// minutes the second is open, and at 120 both are over and no countdown remains.
TEST_F(WorldBoss, TheWindowsOpenAndCloseByThemselves) {
    EXPECT_TRUE(ui.canTap("WorldBossView._btnAction"));
    skipMinutes(40);
    EXPECT_FALSE(view._btnAction.visible() || view._mcBoxHurt.visible());
    EXPECT_TRUE(ui.text("WorldBossView._tfDown").startsWith("49分"));
    skipMinutes(50);
    EXPECT_TRUE(view._btnAction.visible() && !view._tfDown.visible());
    skipMinutes(30);
    EXPECT_FALSE(view._btnAction.visible() || view._tfDown.visible());
}

TEST_F(WorldBoss, AnAttackScoresCoolsDownAndIsPaidAtTheEnd) {
    const double life = App::db->server->worldbosstroop, ingots = player().m2;
    ui.tap("WorldBossView._btnAction");
    ui.tap("BattleFightView._btnReturn");
    ui.tap("BattleResultView._btnOk");
    ui.rest();
    EXPECT_GT(own()->score, 0);
    EXPECT_EQ(App::db->server->worldbosstroop, life - own()->score);
    ui.tap("WorldBossView._btnClearTime");
    ui.rest();
    EXPECT_FALSE(view._btnClearTime.visible());
    EXPECT_EQ(player().m2, ingots - 10);

    order("campaign_refresh");
    EXPECT_LT(App::db->server->worldbosstroop, life - own()->score);
    // The label shows the change as a negative number: the new life minus the life left after the
    // player's own attack.
    EXPECT_EQ(view._tfLessLife.text(), toText(App::db->server->worldbosstroop - (life - own()->score)));
    // Read before the next order, which clears the ranking and pays the reward out.
    const double reward = own()->m2;
    order("campaign_prepare");
    EXPECT_FALSE(view._btnAction.visible());
    EXPECT_EQ(view._mcRank._tfScore.text(), "0");
    EXPECT_EQ(view._mcRank._mcList.count(), 21);
    EXPECT_GE(player().m2, ingots - 10 + reward);
}

TEST_F(WorldBoss, TheCooldownShowsEachSecondOnceThoughTicksComeLateAndTheBoardMoves) {
    ui.tap("WorldBossView._btnAction");
    ui.tap("BattleFightView._btnReturn");
    ui.tap("BattleResultView._btnOk");
    ui.settle();
    // Collects each distinct text of the countdown, beginning with the first and ending with the
    // empty one.
    QStringList shown{view._tfCountdown.text()};
    // Frames that do not divide a second, so that every tick comes late; and the others' attacks redraw the board.
    for (int step = 1; step < 1600 && !shown.back().isEmpty(); ++step) {
        // A frame is 45 milliseconds, so this redraws the board about every three seconds, out of
        // step with the countdown.
        if (step % 70 == 0)
            App::action->command.push("campaign_refresh", "campaign_worldboss");
        clock.advance(45);
        services.runtime.frame();
        ui.settle();
        if (view._tfCountdown.text() != shown.back())
            shown << view._tfCountdown.text();
    }
    ASSERT_GT(shown.size(), 20);
    // The value at position n must be n below the first, so a skipped or repeated second fails.
    // The last entry is the empty text and is left out.
    for (int second = 1; second + 1 < shown.size(); ++second)
        EXPECT_EQ(shown[second].toInt(), shown[0].toInt() - second) << qUtf8Printable(shown.join(u' '));
    EXPECT_EQ(shown.back(), "");
}

TEST_F(WorldBoss, TheMultiplierOnlyRisesAndASixEndsTheDice) {
    int best = 1, casts = 0;
    while (best < 6) {
        best = std::max(best, cast());
        EXPECT_EQ(view._mcHurt.index(), best);
        // The count of casts goes up inside this line, and the next line relies on it. After the
        // fourth cast the label stays at 0/4 and the box appears.
        EXPECT_EQ(view._tfHurtTimes.text(), QString("%1/4").arg(std::max(0, 4 - ++casts)));
        EXPECT_EQ(view._mcHurtBox.visible(), casts >= 4);
    }
    open<WorldBossView>();
    EXPECT_EQ(view._mcHurt.index(), 6);
    EXPECT_FALSE(view._btnHurt.visible());
}

TEST_F(WorldBoss, LifeAndScoresAreShownByTheirThresholds) {
    // The bar does not simply fall with the life: it stands at 0.1 for 450,000 and is full again
    // at zero, where the dying mark is gone as well.
    for (const auto& [life, bar, dying] : {std::tuple(2.5e6, 0.5, false), {4.5e5, 0.1, true}, {0, 1, false}}) {
        edit([life = life](Turn& turn) { turn.server().worldbosstroop = life; });
        EXPECT_EQ(view._mcLife.value(), bar);
        EXPECT_EQ(view._tfBossDeath.visible(), dying);
    }
    // The loop below writes to the player's own entry on the board, so the player has to take part
    // first.
    cast();
    // From 10,000 on, amounts are shown in units of ten thousand: 123,456 gives a score of 12 and
    // a reward of 12.3, while 1,234,567 gives 123 for both.
    for (const auto& [amount, score, reward] :
         {std::tuple(9999, "9999", "9999"), {10'000, "1", "1"}, {123'456, "12", "12.3"}, {1'234'567, "123", "123"}}) {
        own()->score = own()->m2 = amount;
        // The entry was changed behind the view's back, so the ranking has to be told to draw
        // itself again.
        view._mcRank.setDataSource(CampaignEnum::WORLDBOSS());
        EXPECT_EQ(view._mcRank._tfScore.text(), score);
        EXPECT_EQ(view._mcRank._tfCoin.text(), reward);
        EXPECT_EQ(view._mcRank._mcWan1.visible(), amount > 9999);
    }
    EXPECT_EQ(ui.text("WorldBossView._mcRank._mcList.0._tfName"), player().name);
}

} // namespace
