/*
 * Tests the ladder, the challenge seats and the qualifier tournament through the client's views
 * against the sandbox server. Most tests edit the server's state, tap through the views and then
 * compare what is shown with the player data or the last call sent. The fixture holds the steps
 * shared between them, and the final test checks the score board function without a client.
 */
#include "core/global/ChatManager.h"
#include "game/gamefront/adventure/Tournament.h"
#include "routes/adventure.h"
#include "routes/battle.h"
#include "routes/hero.h"
#include "support/GameTest.h"
#include "support/Spy.h"
#include "ui/Button.h"

using Tournament::Standing;

namespace {

struct ContestTest : GameTest {
    // Waits for the question before tapping, so a wrong or missing question fails here and is not
    // confirmed by mistake.
    void agreeTo(const QString& question) {
        ui.untilShown(question);
        ui.tap("ConfirmView.ok");
        ui.rest();
    }
    void leaveFight() {
        // Returning from the fight brings up the result view, which has to be closed before the
        // view below can be used.
        ui.tap("BattleFightView._btnReturn");
        ui.tap("BattleResultView.close");
        ui.rest();
    }
    void closeRound() {
        ui.tap("QualifierResultView._btnOk");
        ui.rest();
    }
    void awaitRound() {
        // Rounds arrive by themselves, so this waits for the result view and does not tap for it.
        ui.until([&] { return ui.visible("QualifierResultView"); }, 15'000);
    }
};

TEST_F(ContestTest, ALadderFightBeyondTheFreeOnesAsksForBothPrices) {
    edit([](sandbox::Turn& turn) {
        // Two above the VIP allowance, so no free fight is left and the view shows "0". The
        // running cooldown adds a second price.
        turn.player().freeladder = turn.vip()->pvp + 2;
        turn.player().laddercdtime = turn.now() + 60;
    });
    const double gold = player().m2;
    const double fights = numberIn(player().festivitystat, "ladderamount");
    open<PVPListView>();
    EXPECT_EQ(ui.text("PVPListView._tfTimes"), "0");
    ui.tap("PVPListView._mcBattles.4._btnUse");
    agreeTo("是否花费10黄金");
    // The first 10 pay for the cooldown, so the countdown is gone before the second question
    // comes.
    EXPECT_FALSE(ui.visible("PVPListView._tfCountdown"));
    agreeTo("是否花费20黄金");
    EXPECT_EQ(lastCall(), "ladder.execute(26)");
    leaveFight();
    EXPECT_TRUE(isOpen<PVPListView>());
    EXPECT_EQ(lastCall(), "ladder.list()");
    // 10 for the cooldown and 20 for the extra fight make 30.
    EXPECT_EQ(player().m2, gold - 30);
    EXPECT_EQ(numberIn(player().festivitystat, "ladderamount"), fights + 1);
}

TEST_F(ContestTest, TheReportOfALadderFightGoesToWhoeverLostHisRank) {
    Ref<PassportVO> defender;
    edit([&](sandbox::Turn& turn) {
        sandbox::Role& role = turn.realm.roleOf("other");
        // The opponent is created through a turn of its own role. The reference to its player is
        // kept so that its reports can be read after the fight.
        sandbox::Turn(turn.realm, role).createRole("新兵", "hero_7");
        defender = role.player;
        defender->ladderrank = 299;
        turn.player().ladderrank = 300;
        // Starts without reports, so the empty list checked below shows that the fight added none
        // for the winner.
        turn.player().reports = nullptr;
    });
    open<PVPListView>();
    ui.tap("PVPListView._mcBattles.3._btnUse");
    leaveFight();
    // The player moves from 300 to the defender's 299, and the defender's report carries the rank
    // he falls to, "300".
    EXPECT_EQ(player().ladderrank, 299);
    EXPECT_TRUE(player().reportsList().empty());
    ASSERT_EQ(defender->reportsList().size(), 1);
    EXPECT_EQ(defender->reportsList()[0]->competitorname, player().name);
    EXPECT_EQ(defender->reportsList()[0]->ext, "300");
}

TEST_F(ContestTest, TheTopTenAndTheSeatsOpenTheirHoldersLineUps) {
    // An empty line-up for this rival is what makes row 1 of the top ten untappable below.
    edit([](sandbox::Turn& turn) { turn.realm.rivals[1]->stagefighter = {}; });
    // With the spy in place a request for the view can be taken and its arguments read.
    spyOn<HeroShipInfoView>();
    open<PVPListView>();
    ui.tap("PVPListView._mcTab.1");
    ui.tap("PVPListView._mcBattles.0._btnUse");
    const auto first = Spy<HeroShipInfoView>::take();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->passport->name, ui.text("PVPListView._mcBattles.0._mcInfo._tfName"));
    EXPECT_FALSE(ui.canTap("PVPListView._mcBattles.1._btnUse"));
    // The same row index can be tapped on the other tab, so the block belongs to the top-ten row
    // and not to the button.
    ui.tap("PVPListView._mcTab.0");
    ui.rest();
    EXPECT_TRUE(ui.canTap("PVPListView._mcBattles.1._btnUse"));

    open<ChallengeView>();
    // Seat 4 has no holder, so its hero button must request nothing; seat 2 then checks the same
    // path with a holder.
    ui.tap("ChallengeView._mcPosList.4._btnInfo");
    ui.tap("PlayerInfoView._btnHero");
    EXPECT_FALSE(Spy<HeroShipInfoView>::take()) << "the seat is empty";
    ui.tap("PlayerInfoView.close");
    ui.tap("ChallengeView._mcPosList.2._btnInfo");
    ui.tap("PlayerInfoView._btnHero");
    const auto holder = Spy<HeroShipInfoView>::take();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->passport->name, ui.text("ChallengeView._mcPosList.2._tfName"));
}

TEST_F(ContestTest, AnOutdatedLadderRowShowsTheErrorsMessageAndTheNewList) {
    open<PVPListView>();
    // Changed after the list was opened, so the row tapped next still stems from the old rank.
    edit([](sandbox::Turn& turn) { turn.player().ladderrank = 300; });
    ui.tap("PVPListView._mcBattles.1._btnUse");
    ui.untilShown("排名已经变化");
    EXPECT_FALSE(isOpen<BattleFightView>());
    // The list has been renewed: a player at 300 now sees rank 299 in it.
    EXPECT_TRUE(ui.shows("299"));
    EXPECT_FALSE(player().getHomework("homework_4")) << "no fight took place";
}

TEST_F(ContestTest, OnlyYesterdaysBandIsClaimedAndOnlyOnce) {
    open<PVPListView>();
    const double gold = player().m2;
    ui.tap("PVPListView._mcTab.2");
    // The row before the player's band offers no claim; only the band 11-50 at index 3 does.
    EXPECT_FALSE(ui.visible("PVPListView._mcScores.2._btnGet"));
    EXPECT_EQ(ui.text("PVPListView._mcScores.3._tfName"), "11-50");
    ui.tap("PVPListView._mcScores.3._btnGet");
    ui.rest();
    EXPECT_EQ(player().m2, gold + 100);
    // The button goes away after the claim, so the 100 can't be taken twice.
    EXPECT_FALSE(ui.visible("PVPListView._mcScores.3._btnGet"));
}

TEST_F(ContestTest, AnEmptySeatIsTakenWithoutAFightAndAHeldOneIsFoughtFor) {
    open<ChallengeView>();
    EXPECT_EQ(ui.text("ChallengeView._mcPosList.4._tfName"), "点击成为擂主");
    ui.tap("ChallengeView._mcPosList.4._btnInfo");
    ui.tap("PlayerInfoView._btnAction");
    ui.rest();
    // The call goes out with no question and no fight, and it names the seat by its rank id, not
    // by its index.
    EXPECT_EQ(lastCall(), "challenge.attack(" + CampaignEnum::CHALLENGE()->ranks[4]->id + ")");
    EXPECT_EQ(ui.text("ChallengeView._mcPosList.4._tfName"), player().name);
    EXPECT_TRUE(ui.visible("ChallengeView._btnClearTime"));

    ui.tap("ChallengeView._mcPosList.4._btnInfo");
    // The player holds this seat now, so the action on it is disabled.
    EXPECT_TRUE(ui.get("PlayerInfoView._btnAction").disabled());
    ui.tap("PlayerInfoView.close");
    ui.tap("ChallengeView._mcPosList.3._btnInfo");
    ui.tap("PlayerInfoView._btnAction");
    // Taking seat 4 started the cooldown, so the next attack has to be paid for.
    agreeTo("擂台争霸冷却时间中，是否花费10黄金");
    leaveFight();
    EXPECT_TRUE(isOpen<ChallengeView>());
    const auto seat = CampaignEnum::CHALLENGE()->ranks[3]->id;
    // Compared with the server's board and not with the player's name, so the check holds whoever
    // wins the fight.
    EXPECT_EQ(ui.text("ChallengeView._mcPosList.3._tfName"), App::db->server->getChallengeboard(seat)->name);
}

TEST_F(ContestTest, ACampaignWithoutAStateIsOff) {
    open<QualifierView>();
    EXPECT_TRUE(ui.visible("QualifierView._btnAction"));
    edit([](sandbox::Turn& turn) {
        // A state of 0 turns both campaigns off. The open qualifier view must react without being
        // opened again.
        for (const char* campaign : {"campaign_qualifier", "campaign_challenge"})
            sandbox::put(turn.server().campaign, campaign, 0);
    });
    EXPECT_FALSE(ui.visible("QualifierView._btnAction"));
    // This view is opened after the change and has to start out disabled.
    open<PlayerInfoView>({CampaignEnum::CHALLENGE()->ranks[0]->id});
    EXPECT_TRUE(ui.get("PlayerInfoView._btnAction").disabled());
}

TEST_F(ContestTest, ATournamentRunsFromEnrolmentThroughAByeToItsEnd) {
    open<QualifierView>();
    ui.tap("QualifierView._btnAction");
    ui.tap("QualifierView._btnEnhance0");
    // The first boost is free, yet it still asks before it is applied.
    agreeTo("提升能力20%。本次加强免费");
    EXPECT_EQ(ui.get<Image>("QualifierView._mcEnhance0").skin(), "png.dialog.txt.已强化");
    // A second tap on a boost already in use brings only a message.
    ui.tap("QualifierView._btnEnhance0");
    ui.untilShown("每次战斗只能强化一次");

    for (int round = 1; round <= 5; ++round) {
        awaitRound();
        // Round 2 is the bye: no fight took place, so there is no battle to replay.
        EXPECT_EQ(ui.visible("QualifierResultView._btnBattle"), round != 2);
        closeRound();
    }
    // The boost lasted for the rounds only, so the button has its first skin again.
    EXPECT_EQ(ui.get<Image>("QualifierView._mcEnhance0").skin(), "png.dialog.txt.20加强");
    EXPECT_TRUE(ui.text("QualifierView._tfDesc").contains("恭喜您，本轮轮空。取得胜利,获得积分100。"));
    // The view shows the score less 1500: a score of 1800 would read 300.
    EXPECT_EQ(ui.text("QualifierView._tfmineIntegral"), toText(player().qualifierscore - 1500));
    // The action button comes back once the tournament has ended.
    ui.until([&] { return ui.visible("QualifierView._btnAction"); }, 15'000);
    EXPECT_EQ(numberIn(player().festivitystat, "qualifier"), 8);
}

TEST_F(ContestTest, ABoostAskedForGoesUnansweredWithTheRoundsThatEnd) {
    const QString question = "提升能力50%。是否花费20元宝";
    open<QualifierView>();
    ui.tap("QualifierView._btnAction");
    ui.tap("QualifierView._btnEnhance1");
    ui.untilShown(question);
    // A change that has nothing to do with the boosts arrives while the question is open.
    edit([](sandbox::Turn& turn) { turn.player().qualifierscore += 10; });
    ui.rest();
    EXPECT_TRUE(ui.shows(question)) << "a change that leaves the boosts keeps the question";

    // Ending the campaign takes the boosts away, and the open question has to close with them.
    edit([](sandbox::Turn& turn) { sandbox::put(turn.server().campaign, "campaign_qualifier", 0); });
    ui.rest();
    EXPECT_FALSE(ui.visible("QualifierView._btnEnhance1"));
    EXPECT_FALSE(ui.shows(question));
    EXPECT_FALSE(ui.visible("ConfirmView"));
    // The question closed without an answer, so no enhance call may have been sent.
    EXPECT_TRUE(calls().filter("qualifier.enhance").isEmpty());
}

TEST_F(ContestTest, ARoundKeepsItsOwnFightAndReplaysTheTrueWinner) {
    spyOn<BattleFightView>();
    edit([](sandbox::Turn& turn) {
        turn.player().qualifierwin = 0;
        // The name contains markup on purpose: the result view must show it as plain text, while
        // the chat line must hold it escaped as "&lt;b&gt;".
        turn.player().qualifieropp = "<b>甲";
        const auto fight = Ref<PKResultVO>::make();
        // The player has lost this round, yet the fight is pushed with winner 1; the replay below
        // is expected to carry 2.
        fight->winner = 1;
        fight->star = 3;
        turn.pushRoot("pkresult", fight);
    });
    ui.rest();
    EXPECT_EQ(ui.text("QualifierResultView._tfDesc"), "<b>甲 VS 您");
    EXPECT_EQ(App::chatMessage->getQualList().back(), "&lt;b&gt;甲 VS 您,您失败了，获得积分50。");
    // Alters the shared result after the round was shown. The replay must still have 3 stars,
    // which proves that the round keeps its own fight.
    App::db->pkresult->star = 1;
    ui.tap("QualifierResultView._btnBattle");
    const auto order = Spy<BattleFightView>::take();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->winner, 1);
    // The order keeps winner 1, while the result it carries names 2.
    EXPECT_EQ(order->result->winner, 2);
    EXPECT_EQ(order->result->star, 3);
}

TEST(TournamentBoard, FillsUpToTenRows) {
    const Standing someone{"甲", 5};
    const auto few = Tournament::boardOf({someone, someone});
    // With two entries the third place gets a placeholder name and 0 points, while the last row
    // stays blank.
    EXPECT_EQ(few[2], (Standing{"无排名", 0}));
    EXPECT_EQ(few[9], Standing{});
    // Three entries need no placeholder, and row ten is still there with an empty name.
    EXPECT_EQ(Tournament::boardOf({someone, someone, someone})[9], (Standing{{}, 0}));
    // Fifteen entries are cut to ten. The round brackets ask for fifteen copies; braces would list
    // the two values as elements.
    EXPECT_EQ(Tournament::boardOf(std::vector(15, someone)).size(), 10);
}

} // namespace
