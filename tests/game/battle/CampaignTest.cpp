/*
 * Plays the campaign from the map of battles through story, fight and result, and also covers
 * sweeps, star rewards, the ranking and the rules behind them. Tests set the player's progress in
 * the sandbox, launch a battle from its info view and follow the views that open in turn. The
 * requests recorded by the server show what was really sent, which matters where a launch must be
 * refused or wait for the story. The fixture's helpers skip fights, read through dialogs and
 * reduce the map to a short string.
 */
#include "game/gamefront/battle/BattleWarItemView.h"
#include "game/gamefront/battle/CampaignRules.h"
#include "routes/battle.h"
#include "routes/common.h"
#include "server/world/Holdings.h"
#include "support/GameTest.h"

using sandbox::Turn;

namespace {

struct CampaignTest : GameTest {
    void openBattle(const QString& id) { open<BattleListView>({id, true}); }
    void skipToResult() {
        ui.tap("BattleFightView._btnReturn");
        ui.until([this] { return isOpen<BattleResultView>(); });
    }
    /// Taps through the story until the condition holds.
    void readUntil(const std::function<bool()>& condition) {
        // Allows 90 seconds of game time, tapping once a second and only while a dialog is open,
        // so that other views on the way are not touched.
        for (int second = 0; second < 90 && !condition(); ++second) {
            if (isOpen<TaskDialogView>())
                ui.tapAt({640, 600});
            ui.advance(1000);
        }
        // A fatal failure leaves just this helper, and the calling test goes on to its next line.
        ASSERT_TRUE(condition());
    }
    /// "+" for each open node, "-" for each closed one, and "^" after the one with the arrow.
    QString nodes() {
        // The list has to settle first, since the nodes are rebuilt when the map turns a page.
        ui.rest();
        QString marks;
        for (int index = 0; index < ui.get<ListBase>("BattleListView._mcWarList").count(); ++index) {
            const auto& node = ui.get<BattleWarItemView>("BattleListView._mcWarList." + toText(index));
            marks += QString(node.passed() ? "+" : "-") + (node._mcSelected.visible() ? "^" : "");
        }
        return marks;
    }
};

} // namespace

TEST_F(CampaignTest, TheMapOpensBattlesUpToTheCurrentOne) {
    open<BattleListView>();
    // Seven battles are open, the arrow marks the seventh as the current one, and the eighth is
    // closed, so tapping its icon opens nothing.
    EXPECT_EQ(nodes(), "+++++++^-");
    ui.tap("BattleListView._mcWarList.7._mcIcon");
    EXPECT_FALSE(isOpen<BattleListInfoView>());
    ui.tap("BattleListView._btnRight");
    EXPECT_EQ(nodes(), "--------");
    ui.tap("BattleListView._btnRight");
    ui.untilShown("战场尚未开放");

    // After the last battle of all there is no current one: ten open nodes, no arrow and no info
    // view.
    openBattle("last");
    EXPECT_EQ(nodes(), "++++++++++");
    EXPECT_FALSE(isOpen<BattleListInfoView>());
    ui.tap("BattleListView._btnLeft");
    ui.untilShown("前传尚未开放");

    // Without any progress the first battle is the current one.
    player().currentwar = "";
    open<BattleListView>();
    EXPECT_EQ(nodes(), "+^---------");
}

TEST_F(CampaignTest, AnOldBattleIsFoughtRetriedAndFollowedByTheNext) {
    open<BattleListView>({"war_1.0"});
    ui.tap("BattleListView._mcWarList.9._mcIcon");
    ui.tap("BattleListInfoView._btnExec");
    skipToResult();
    // Clicks the retry button while the result is still appearing. The list of calls must hold
    // just the first fight.
    ui.get("BattleResultView._btnReturn0").click();
    ui.settle();
    EXPECT_EQ(calls(), QStringList{"battle.execute(war_1.9)"}) << "the buttons are locked at first";
    // The experience shown is four times what one point of action is worth.
    EXPECT_EQ(ui.text("BattleResultView._tfExp1"), toText(4 * App::db->get<AttrUseVO>("attruse_action")->exp));
    EXPECT_FALSE(ui.visible("BattleResultView._tfNone"));

    ui.rest();
    ui.tap("BattleResultView._btnReturn0");
    skipToResult();
    ui.rest();
    ui.tap("BattleResultView._btnNext");
    ui.rest();
    EXPECT_EQ(ui.text("BattleListInfoView._tfName"), "陈留起兵");
    EXPECT_EQ(numberIn(player().warchallenge, "war_1.9"), 2);

    ui.tap("BattleListInfoView._btnExec");
    skipToResult();
    ui.tap("BattleResultView.close");
    // The battle after war_1.9 is war_2.0, so the map has moved to the next war, with the arrow on
    // its first node.
    EXPECT_EQ(nodes(), "+^+++++++++");
}

TEST_F(CampaignTest, ALinkLostDuringAFightIsStillToldOverWhatTheFightOpensUntilConfirmed) {
    const QString linkLost = "服务器连接已断开，请重新登录游戏";
    struct Fight {
        const char* what;
        QString battle;
        std::function<void(Turn&)> before;
    };
    const std::vector<Fight> fights = {
        {"the war's last battle, with its afterword and the next war", "war_1.9",
         [](Turn& turn) { turn.player().currentwar = "war_1.9"; }},
        {"a battle that raises the level", "war_1.1",
         [](Turn& turn) {
             turn.player().level = 1;
             // One point short of level 2, so whatever the battle pays raises the level and brings
             // its own announcement.
             turn.player().exp = sandbox::playerExpAt(turn.db, 2) - 1;
         }},
    };
    for (const auto& [what, battle, before] : fights) {
        SCOPED_TRACE(what);
        edit(before);
        openBattle(battle);
        ui.tap("BattleListInfoView._btnExec");
        readUntil([this] { return isOpen<BattleFightView>(); });
        // Emptied once the fight is on, so that the login counted at the end can only come from
        // reconnecting.
        server.calls.clear();
        server.dropLinks();
        ui.untilShown(linkLost);
        // A full minute gives the afterword, the next war's introduction or the level message time
        // to open. The alert must still be the topmost popup.
        ui.advance(60'000);
        EXPECT_TRUE(ui.shows(linkLost));
        EXPECT_EQ(App::dialog->topPopup()->name, "AlertView");
        ui.tap("AlertView.ok");
        ui.rest();
        // The token that started the game connects again.
        EXPECT_EQ(std::ranges::count(server.calls, QString("passport.login"), &sandbox::Request::name), 1);
    }
}

TEST_F(CampaignTest, TheVeryFirstBattleOffersNoRetryAndLeadsOffTheMap) {
    openBattle("war_1.0");
    ui.tap("BattleListInfoView._btnExec");
    skipToResult();
    EXPECT_FALSE(ui.visible("BattleResultView._btnReturn0"));
    ui.tap("BattleResultView._btnOk");
    EXPECT_FALSE(isOpen<BattleListView>());
}

TEST_F(CampaignTest, WinningAWarsLastBattleTellsItsStoryAndIntroducesTheNextWar) {
    edit([](Turn& turn) { turn.player().currentwar = "war_1.9"; });
    openBattle("war_1.9");
    ui.tap("BattleListInfoView._btnExec");
    ui.rest();
    // The story comes before the request, so nothing has been sent while it is being told.
    EXPECT_TRUE(calls().isEmpty());
    readUntil([this] { return isOpen<BattleFightView>(); });
    EXPECT_FALSE(ui.visible("BattleFightView._mcReturn"));
    // The afterword and then the introduction of the next war are read until the start button can
    // be used.
    readUntil([this] { return ui.canTap("BattleIntroView._btnStart"); });
    EXPECT_TRUE(playsMusic("drama"));
    ui.tap("BattleIntroView._btnStart");
    ui.tap("BattleResultView.close");
    // The first battle of the next war is now the current one.
    EXPECT_EQ(nodes(), "+^---------");
}

TEST_F(CampaignTest, TheStartButtonWaitsForTheStoryAndActsOnce) {
    int starts = 0;
    open<BattleIntroView>({{life, [&] { ++starts; }}});
    ui.advance(5000);
    EXPECT_FALSE(ui.visible("BattleIntroView._btnStart"));
    ui.tap("BattleIntroView._btnStart");
    // A second click straight on the button must not run the callback again.
    ui.get("BattleIntroView._btnStart").click();
    EXPECT_EQ(starts, 1);
}

TEST_F(CampaignTest, SweepsUseUpTheTriesWhichIngotsBuyBack) {
    openBattle("war_1.9");
    for (const char* tries : {"3/3", "2/3", "1/3"}) {
        EXPECT_EQ(ui.text("BattleListInfoView._tfTimes"), tries);
        ui.tap("BattleListInfoView._btnSweep");
        ui.rest();
        EXPECT_FALSE(ui.visible("BattleResultView._btnNext"));
        ui.tap("BattleResultView._btnOk");
    }
    // Three sweeps have used three of the twenty tokens.
    EXPECT_EQ(ui.text("BattleListInfoView._tfSweep"), "×17");
    // With no tries left, the launch button offers to buy them back instead of starting a fight.
    ui.tap("BattleListInfoView._btnExec");
    ui.untilShown("您需要花费50元宝，来重置么");
    ui.tap("ConfirmView.ok");
    ui.rest();
    EXPECT_EQ(lastCall(), "battle.buy(war_1.9)");
    EXPECT_EQ(ui.text("BattleListInfoView._tfTimes"), "3/3");
}

TEST_F(CampaignTest, ALaunchThatCannotBePaidSendsNothing) {
    // This battle is open but not yet won, which is enough to refuse a sweep.
    openBattle("war_4.6");
    ui.tap("BattleListInfoView._btnSweep");
    ui.untilShown("仅挑战通过的关卡方可一键扫荡");
    // Takes all twenty tokens. The refusal now names them, although the battle is still not won,
    // so the tokens are checked first.
    edit([](Turn& turn) { turn.pay("proptype_sweep", 20); });
    ui.tap("BattleListInfoView._btnSweep");
    ui.untilShown("扫荡令数量不足");
    edit([](Turn& turn) { turn.player().action = 1; });
    openBattle("war_1.1");
    ui.tap("BattleListInfoView._btnExec");
    ui.rest();
    // Matches on the prefix, so it covers launches, sweeps and purchases alike.
    EXPECT_TRUE(calls().filter("battle.").isEmpty());
}

TEST_F(CampaignTest, ALevelGainedInBattleIsAnnouncedOnce) {
    edit([](Turn& turn) {
        turn.player().level = 1;
        turn.player().exp = sandbox::playerExpAt(turn.db, 2) - 1;
    });
    openBattle("war_1.1");
    ui.tap("BattleListInfoView._btnSweep");
    // The level message waits for the result to finish appearing, so it is absent after 400
    // milliseconds and there once all is at rest.
    ui.advance(400);
    EXPECT_FALSE(ui.visible("ItemAlertView"));
    ui.rest();
    EXPECT_TRUE(ui.visible("ItemAlertView"));
}

TEST_F(CampaignTest, AResultNeverShowsWhatWasObtainedEarlier) {
    openBattle("war_1.1");
    // The gift comes from outside the battle, and the empty answer to the sweep brings nothing.
    // The result must therefore report that there was no gain.
    edit([](Turn& turn) { turn.give("attruse_m2", 7); });
    server.answerNext("battle.sweep", Value::object());
    ui.tap("BattleListInfoView._btnSweep");
    ui.rest();
    EXPECT_TRUE(ui.visible("BattleResultView._tfNone"));
}

TEST_F(CampaignTest, DrawingAStarRewardPutsItsRedDotsOut) {
    open<BattleListView>({"war_2.0"});
    EXPECT_TRUE(ui.visible("BattleListView._mcTip1"));
    ui.tap("BattleListView._btnLeft");
    EXPECT_TRUE(ui.visible("BattleListView._mcTip"));
    ui.tap("BattleListView._btnStar");
    EXPECT_TRUE(ui.visible("BattleStarBonusView._mcBonus.1._mcHave"));
    ui.tap("BattleStarBonusView._mcBonus.2._btnGet");
    ui.rest();
    // The bonuses are counted from 0 in the view and from 1 in the request, so the cell at index 2
    // asks for reward 3.
    EXPECT_EQ(lastCall(), "battle.draw(war_1,3)");
    EXPECT_TRUE(ui.visible("BattleStarBonusView._mcBonus.2._mcHave"));
    EXPECT_FALSE(ui.visible("BattleListView._mcTip"));

    // A war without enough stars shows the reward as out of reach and offers no button to take it.
    open<BattleStarBonusView>({App::db->get<WarVO>("war_5")});
    EXPECT_TRUE(ui.visible("BattleStarBonusView._mcBonus.0._mcNo"));
    EXPECT_FALSE(ui.visible("BattleStarBonusView._mcBonus.0._mcGet"));
}

TEST_F(CampaignTest, TheRankingFillsTenPlacesAndCopesWithABarePlayer) {
    // A passport with nothing but a name stands for a player whose level, hero and stars are all
    // missing.
    const auto bare = Ref<PassportVO>::make();
    bare->name = "无名";
    server.answerNext(
        "battle.rank",
        Value::object({{"list", Value::list({Value::object({{"ladderrank", 11}, {"passport", bare}})})}}));
    open<BattleRankView>({App::db->war.front()});
    // The answer holds one entry, but ten rows are drawn and the others invite the player to take
    // the place.
    EXPECT_EQ(ui.get<ListBase>("BattleRankView._mcRank").count(), 10);
    EXPECT_EQ(ui.text("BattleRankView._mcRank.0"), "11 无名 Lv.1 0");
    // Without a hero to show, the portrait must not react to a click.
    EXPECT_FALSE(ui.get("BattleRankView._mcRank.0._mcHero").onClick);
    EXPECT_EQ(ui.text("BattleRankView._mcRank.1"), "暂无人达成，虚位以待");
}

TEST_F(CampaignTest, Rules) {
    // The last battle of a war leads to the next war, and the end of the final war leads to
    // "last". An id that does not name a battle gives "last" too.
    for (const auto& [battle, next] :
         {std::pair("war_1.0", "war_1.1"), {"war_1.9", "war_2.0"}, {"war_5.7", "last"}, {"1.0", "last"}})
        EXPECT_EQ(campaign::nextBattleId(battle), next);

    // A piece holds at most eight characters, so the ninth starts a new one. The comma and the
    // full stop side by side leave an empty piece between them, but the closing full stop adds
    // none.
    EXPECT_THAT(campaign::splitDialog("一二三四五六七八九，。十\r。"),
                testing::ElementsAre("一二三四五六七八", "九", "", "十"));

    // The player stands 20 points into level 12. A gain of 20 began exactly at the threshold, so
    // the level was already reached. A gain of 21 began one point below it.
    player().exp = sandbox::playerExpAt(*App::db, 12) + 20;
    EXPECT_FALSE(campaign::raisedLevel(20));
    EXPECT_TRUE(campaign::raisedLevel(21));
}
