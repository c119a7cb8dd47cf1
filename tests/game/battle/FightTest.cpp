/*
 * Plays scripted battle records on the fight screen under a simulated clock and checks when
 * sounds, moves, damage figures and the result come. A test builds a record with duel or fight,
 * hands it to play and then moves time on. Every wait or advance uses up time, so an expected
 * duration counts from the statement before it, not from the start of the fight. The record is
 * shared with the screen, which takes losses off troop and empties bufs in it. Changes to a record
 * therefore belong before play, and outcomes can be read from it afterwards.
 */
#include "core/events/EventManager.h"
#include "game/gamefront/battle/fight/BattleFighterView.h"
#include "plugin/sdk/SDKEvent.h"
#include "plugin/splash/SplashScreen.h"
#include "routes/adventure.h"
#include "routes/battle.h"
#include "support/FightScript.h"
#include "support/GameTest.h"

using namespace script;

namespace {

struct FightTest : GameTest {
    void play(const FightOrder& order) { App::dialog->showPanel<BattleFightView>(order); }
    BattleFighterView& fighter(const QString& path) { return ui.get<BattleFighterView>("BattleFightView." + path); }
    /// The milliseconds until the condition holds.
    double timeUntil(const std::function<bool()>& condition) {
        // The time counts from this call, so consecutive waits measure separate stretches. The
        // condition is given at most 30,000 simulated milliseconds.
        const double start = clock.ticks();
        ui.until(condition, 30'000);
        return clock.ticks() - start;
    }
    double timeUntilResult() {
        return timeUntil([this] { return isOpen<BattleResultView>(); });
    }
    // One hero faces two opponents in a single bout. Blows count places from 1 while the screen's
    // lists count from 0, so target 2 is _mcDefense.1.
    Ref<PKResultVO> duel(const Records<PKAttackVO>& attacks) {
        return fight({bout(army({"hero_1"}), army({"npc_1", "npc_2"}), attacks)});
    }
};

// A node may be visible itself and still be unseen because of an ancestor, so the whole chain up
// to the root has to be visible and not fully transparent.
bool onShow(const Node& node) {
    for (const Node* shown = &node; shown; shown = shown->parent())
        if (!shown->visible() || shown->alpha() == 0)
            return false;
    return true;
}

/// Every link of a chain of tweens may end up to a frame late.
constexpr double slack = 170;

} // namespace

TEST_F(FightTest, EachKindOfAttackKeepsItsTimeAndItsPlaces) {
    // The second defender starts with 1000 troops. The first blow takes 400, as the fraction of
    // 400.9 is dropped, the skill takes 100, and the 5000 of the last blow is cut to the 500 that
    // are left.
    const auto record = duel({blow(1, 1, {{2, 400.9}}), blow(1, 1, {{1, 100}, {2, 100}}, allTargetSkill),
                              blow(1, 1, {{2, 5000}}, superSkill + QString(":3"))});
    play({record});
    EXPECT_NEAR(timeUntil([&] { return timesHeard("attack") == 1; }), 1300 + 300, slack);
    EXPECT_TRUE(playsMusic("battle"));
    ui.advance(100);
    EXPECT_EQ(fighter("_mcAttack.0").pos(), QPointF(80, 100));
    EXPECT_EQ(fighter("_mcDefense.1").pos(), QPointF(80, 100));
    EXPECT_EQ(fighter("_mcDefense.0").pos(), QPointF(-100, 0));
    EXPECT_EQ(fighter("_mcDefense.1")._tfHurt.text(), "-400");
    ui.advance(200);
    EXPECT_TRUE(ui.visible("BattleFightView._mcSkill." + App::db->skill.front()->id));

    // 300 ms have been spent since the attack was heard, so the two sounds lie about 1300 ms
    // apart.
    EXPECT_NEAR(timeUntil([&] { return timesHeard("skill") == 1; }), 1000, slack);
    ui.advance(100);
    EXPECT_EQ(fighter("_mcDefense.1").pos(), QPointF(50, 120));
    EXPECT_DOUBLE_EQ(ui.get("BattleFightView._mcBack").alpha(), 0.6);
    // The bar still stands at 600 of 1000 here: the skill has been heard, but its 100 is not yet
    // taken off the bar.
    EXPECT_DOUBLE_EQ(ui.get<ProgressBar>("BattleFightView._mcDefenseIcon.1._mcLife").value(), 0.6);

    // Counted from 100 ms after the skill's sound.
    EXPECT_NEAR(timeUntil([&] { return timesHeard("superskill") == 1; }), 1200 + 1300, slack);
    EXPECT_EQ(fighter("_mcDefense.1")._tfHurt.text(), "-500");
    EXPECT_EQ(record->rounds[0]->fighter2[1]->troop, 0);
    EXPECT_EQ(timesHeard("dead"), 1);
    ui.advance(400);
    EXPECT_TRUE(ui.visible("BattleFightView._mcDefenseIcon.1._mcDead"));
    EXPECT_FALSE(ui.visible("BattleFightView._mcDefenseIcon.0._mcDead"));

    // The 400 ms advanced above are already gone from this wait, which puts the result about 2300
    // ms after the last blow's sound.
    EXPECT_NEAR(timeUntilResult(), 600 + 300 + 1000, slack);
    ui.settle();
    EXPECT_TRUE(playsMusic("intro"));
}

TEST_F(FightTest, TechnologiesDelayTheFirstBlowAndBuffsAreUsedUp) {
    const auto record = duel({blow(1, 1, {{1, 1}})});
    record->buf2 = "tech_1";
    record->debuf2 = "tech_5";
    // The part after the colon is not part of the skill's id: the name shown below is found under
    // buffSkill alone.
    record->fighter1[0]->bufs = {"nothing", buffSkill + QString(":2")};
    play({record});
    ui.advance(1700);
    EXPECT_EQ(fighter("_mcAttack.0")._tfBuffName.text(), App::db->get<SkillVO>(buffSkill)->name);
    EXPECT_TRUE(record->fighter1[0]->bufs.empty());
    // With the 1700 ms already spent, the blow is heard about 3300 ms after the start, against
    // 1600 ms in a duel without technologies and buffs.
    EXPECT_NEAR(timeUntil([&] { return timesHeard("attack") == 1; }), 1300 + 300, slack);
}

TEST_F(FightTest, BuffLinesStayOnTheScreenWhileTheFightersStandBack) {
    const Texts six{"hero_1", "hero_2", "hero_3", "hero_4", "hero_5", "hero_6"};
    const auto record = fight({bout(army(six), army(six), {blow(1, 1, {{1, 1}})})});
    // Three buffs for each fighter keep the lines running long enough to be measured after the
    // step back.
    for (const auto& side : {record->fighter1, record->fighter2})
        for (const auto& entry : side)
            entry->bufs = {buffSkill, buffSkill, buffSkill};
    play({record});
    // The lines have begun at the entry places, and the sides have stepped back since.
    ui.advance(3300);
    const Node& screen = ui.get("BattleFightView");
    for (const QString side : {"_mcAttack.", "_mcDefense."})
        for (int index = 0; index < six.size(); ++index) {
            const QString path = side + QString::number(index);
            SCOPED_TRACE(path.toStdString());
            // The bounds are taken in the screen's coordinates, because the line moves along with
            // its fighter. Only the left and right edges matter here.
            const Node& line = fighter(path)._mcBuff;
            const QRectF shown = line.boundsIn(screen);
            // A line that had already faded out would satisfy the edge checks without proving
            // anything.
            EXPECT_GT(line.alpha(), 0);
            EXPECT_GE(shown.left(), 0);
            EXPECT_LE(shown.right(), Config::STAGE_WIDTH);
        }
}

TEST_F(FightTest, NoTwoBuffLinesOfASideOverlapInAnyFormation) {
    const std::vector<QString> all{"hero_1", "hero_2", "hero_3", "hero_4", "hero_5", "hero_6"};
    // A side of one has no pair to compare, so the sizes run from 2 to 6. Six heroes give 15 pairs
    // a side at each sample.
    for (int size = 2; size <= int(all.size()); ++size) {
        const Texts heroes(std::vector(all.begin(), all.begin() + size));
        const auto record = fight({bout(army(heroes), army(heroes), {blow(1, 1, {{1, 1}})})});
        for (const auto& side : {record->fighter1, record->fighter2})
            for (const auto& entry : side)
                entry->bufs = {buffSkill, buffSkill, buffSkill};
        play({record});
        const Node& screen = ui.get("BattleFightView");
        // From the entry, through the step back, to the last line's fading.
        for (double at = 0; at < 4000 && ui.find("BattleFightView._mcAttack.0"); at += 100) {
            // The fighters are looked up anew for each sample, and the loop above ends early once
            // the first attacker is gone from the screen.
            for (const QString side : {"_mcAttack.", "_mcDefense."})
                for (int one = 0; one < size; ++one)
                    for (int other = one + 1; other < size; ++other) {
                        const Node& a = fighter(side + QString::number(one))._mcBuff;
                        const Node& b = fighter(side + QString::number(other))._mcBuff;
                        // Hidden or fully faded lines keep their bounds, so only pairs that can
                        // both be seen are compared.
                        if (onShow(a) && onShow(b))
                            EXPECT_FALSE(a.boundsIn(screen).intersects(b.boundsIn(screen)))
                                << size << " heroes, " << qPrintable(side) << one << " and " << other << " at " << at
                                << " ms";
                    }
            ui.advance(100);
        }
    }
}

TEST_F(FightTest, TheRealWinnerChargesAndTheFallenStayHidden) {
    // The deciding bout is the third of four. Its scripted blow is never heard: the charge takes
    // its place, and the attack count stays at 0.
    const auto last = bout(army({"hero_1", "hero_2"}), army({"npc_1"}), {blow(1, 1, {{1, 10}})});
    // A fighter who enters the bout with no troops counts as fallen and must not be shown.
    last->fighter1[1]->troop = 0;
    // A function instead of one value, so that each calm bout is a record of its own and no two
    // rounds share fighters.
    const auto calm = [] { return bout(army({"hero_1"}), army({"npc_1"})); };
    // The order's winner 2 settles the charge, although fight is given 1: hero_1 drops to 0 troops
    // and npc_1 keeps its 1000.
    play({.result = fight({calm(), calm(), last, calm()}, 1), .winner = 2});
    ui.untilShown("决胜战");
    ui.advance(700);
    EXPECT_FALSE(fighter("_mcAttack.1").visible());
    EXPECT_EQ(last->fighter1[0]->troop, 0);
    EXPECT_EQ(last->fighter2[0]->troop, 1000);
    EXPECT_NEAR(timeUntilResult(), 300 + 1000, slack);
    EXPECT_EQ(timesHeard("attack"), 0);
    EXPECT_TRUE(ui.visible("BattleResultView._mcSuccess"));
    EXPECT_EQ(ui.get<Image>("BattleResultView._mcLeft._mcHead").skin(), App::db->get<NpcVO>("npc_1")->getPic());
}

TEST_F(FightTest, AnyMalformedRecordEndsAtTheResult) {
    // Gathers bad references in one bout: an unknown hero, a null fighter, a blow without targets,
    // a striker at place 7, a target at place 9, an unset loss and a null blow.
    const auto strays = bout(army({"nobody"}), {nullptr},
                             {blow(1, 0, {}), blow(2, 7, {{1, 5}}), blow(1, 1, {{9, 5}, {1, unsetNumber}}), nullptr});
    strays->threads.push_back(nullptr);
    // A maximum of zero leaves no whole of which the remaining troops could be a share.
    strays->fighter1[0]->maxtroop = 0;
    for (const auto& record : {fight({}), fight({nullptr}), fight({bout({}, {}), bout({}, {}), bout({}, {})}, 7),
                               fight({bout({}, army({"npc_1"}), {blow(2, 1, {{1, 5}})})}), fight({strays}, 0)}) {
        play({record});
        // The duration is of no interest here; the call only waits for the result to open.
        timeUntilResult();
        // Any winner other than 1 counts as a defeat, so 0 and 7 must both show the failure
        // picture.
        EXPECT_EQ(ui.visible("BattleResultView._mcFail"), record->winner != 1);
    }
}

TEST_F(FightTest, SkippingNeedsVip3AndCancelsAllThatIsPending) {
    edit([](sandbox::Turn& turn) { turn.player().vip = 2; });
    play({duel({blow(1, 1, {{1, 1}}), blow(1, 1, {{1, 1}}, superSkill), blow(1, 1, {{1, 1}})})});
    ui.tap("BattleFightView._btnReturn");
    ui.untilShown("VIP3 及以上用户可以跳过历史战役");
    // Refusing the skip must not stop the playback. Waiting for the attacker's word also puts the
    // accepted skip in the middle of a running step.
    ui.until([&] { return fighter("_mcAttack.0")._tfWord.alpha() > 0; });

    edit([](sandbox::Turn& turn) { turn.player().vip = 3; });
    ui.tap("BattleFightView._btnReturn");
    EXPECT_FALSE(ui.visible("BattleFightView._mcReturn"));
    EXPECT_NEAR(timeUntilResult(), 1000, slack);
    // Gives steps that were pending at the skip ample time to run. The counts below show that they
    // did not: one attack was heard before the skip and none after it.
    ui.advance(5000);
    EXPECT_EQ(timesHeard("superskill"), 0);
    EXPECT_EQ(timesHeard("attack"), 1);
    EXPECT_EQ(timesHeard("star"), 2);
}

TEST_F(FightTest, ChangeEventsWaitForTheResultOrForAnEarlyExit) {
    int heard = 0;
    App::events->add(PassportEvent::M1_UPDATE, life, [&] { ++heard; });
    const auto earn = [](sandbox::Turn& turn) { turn.grant("attruse_m1", 5); };
    play({duel({})});
    edit(earn);
    timeUntilResult();
    EXPECT_EQ(heard, 0);
    // The event is held back beyond the opening of the result and arrives about 600 ms later.
    EXPECT_NEAR(timeUntil([&] { return heard == 1; }), 600, slack);

    play({duel({blow(1, 1, {{1, 1}})})});
    edit(earn);
    // Opening another screen ends the fight early. The held event must be out by the time this
    // returns, without any further wait.
    open<BattleListView>();
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(App::events->isDelay);
    // The blow would have been heard at about 1600 ms, so its silence over 6000 ms shows that the
    // playback was dropped.
    ui.advance(6000);
    EXPECT_EQ(timesHeard("attack"), 0);
    EXPECT_FALSE(isOpen<BattleResultView>());
}

TEST_F(FightTest, LeavingTheServerDuringAFightLeavesNoMusicPlaying) {
    play({duel({})});
    ui.rest();
    // If no music were playing at this point, the final check would pass without showing anything.
    ASSERT_TRUE(audio.music);
    App::events->dispatch(SDKEvent::USER_RESELECT_SERVER);
    ui.rest();
    EXPECT_FALSE(audio.music);
}

TEST_F(FightTest, AnotherModeGetsItsBackdropItsScreenAndItsCallback) {
    play({duel({}), Screen::of<WorldBossView>()});
    ui.rest();
    EXPECT_EQ(App::splash->address(), SceneEnum::BATTLE_PALACE()->getIcon());

    // Records whether the given screen is already open when the callback runs, so true proves both
    // the call and its order.
    bool returned = false;
    play({.result = duel({}),
          .panel = Screen::of<BattleIntroView>(),
          .callback = {life, [&] { returned = isOpen<BattleIntroView>(); }}});
    timeUntilResult();
    EXPECT_FALSE(ui.visible("BattleResultView._btnReturn0"));
    ui.tap("BattleResultView._btnOk");
    EXPECT_TRUE(returned);
}
