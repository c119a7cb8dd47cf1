/*
 * Declares the scenes of battles: moments of one scripted fight, its results, the intro, the maps
 * and the screens opened from them. The functions below only build a Scene; their lambdas run when
 * it is played, and by then the client and App::db exist.
 */
#include "routes/battle.h"
#include "gallery/Scenes.h"
#include "support/FightScript.h"

namespace {

using namespace script;

/// Has every kind of attack, and ends in the final charge.
Ref<PKResultVO> showFight(double winner = 1) {
    // Three bouts are fought by the same two armies, and only the first has its blows spelled out.
    // The record is then given buffs and debuffs on both sides, a battle id, and lasting effects
    // on three of the fighters. The winner is 1 unless told otherwise; the defeat scene passes 2.
    const Texts ours{"hero_120", "hero_3", "hero_95", "hero_4", "hero_2", "hero_8"};
    const Texts theirs{"hero_60", "hero_24", "hero_34", "npc_4", "npc_6"};
    const auto record =
        fight({bout(army(ours), army(theirs),
                    {blow(1, 1, {{1, 420}}), blow(2, 2, {{1, 210}, {2, 260}, {3, 720}, {5, 180}}, allTargetSkill),
                     blow(1, 2, {{3, 1000}}, superSkill)}),
               bout(army(ours, 700), army(theirs, 500)), bout(army(ours, 700), army(theirs, 300))},
              winner);
    record->buf1 = "tech_1";
    record->debuf1 = "tech_6";
    record->buf2 = "tech_2";
    record->debuf2 = "tech_5";
    record->warid = "war_1.1";
    for (const auto& fighter : {record->fighter1[0], record->fighter1[2], record->fighter2[1]})
        fighter->bufs = {buffSkill, "skill_24"};
    return record;
}

// Stops the fight a number of milliseconds after its panel is opened. The times below are tied to
// the script in showFight() and to the pace of the view, so a change to either moves what the
// pictures show.
Scene moment(const QString& name, double milliseconds) {
    return {name, [=](Client& game) {
                App::dialog->showPanel<BattleFightView>({showFight()});
                game.ui.advance(milliseconds);
            }};
}

// The map is opened with a second argument of true. The scenes are named after BattleListInfoView,
// so as a registered screen that one must be visible at the end.
Scene information(const QString& name, const QString& battleId) {
    return {name, [=](Client& game) { game.open<BattleListView>({battleId, true}); }};
}

Scene map(const QString& name, const QString& battleId) {
    return {name, [=](Client& game) {
                // Moves the role on to war_5.7 before the map opens, so that the earlier maps are
                // shown from that progress.
                game.edit([](sandbox::Turn& turn) { turn.player().currentwar = "war_5.7"; });
                game.open<BattleListView>({battleId});
            }};
}

// Reaches a screen by its button on the map, with the role's own progress left as it is.
Scene overMap(const QString& name, const QString& battleId, const QString& button) {
    return {name, [=](Client& game) {
                game.open<BattleListView>({battleId});
                game.ui.tap("BattleListView." + button);
                game.ui.rest();
            }};
}

// The numbers in the names follow the course of the fight, from 1700 to 15400 milliseconds, so the
// pictures sort in that order.
const Scenes battle{
    moment("BattleFightView", 3300),
    moment("BattleFightView-1-march", 1700),
    moment("BattleFightView-2-lunge", 4700),
    moment("BattleFightView-3-skill", 6150),
    moment("BattleFightView-4-cry", 7750),
    moment("BattleFightView-5-super", 8900),
    moment("BattleFightView-6-line", 14750),
    moment("BattleFightView-7-charge", 15400),
    {"BattleResultView",
     [](Client& game) {
         // Goes the player's way to the result: start the battle, leave the fight by its return
         // button, then let 3000 milliseconds pass.
         game.open<BattleListInfoView>({App::db->get<WarBattleVO>("war_2.2")});
         game.ui.tap("BattleListInfoView._btnExec");
         game.ui.tap("BattleFightView._btnReturn");
         game.ui.advance(3000);
     }},
    {"BattleResultView-defeat",
     [](Client& game) {
         // Opens the result directly with a lost fight, and names the map as the other argument.
         game.open<BattleResultView>({showFight(2), Screen::of<BattleListView>()});
     }},
    {"BattleIntroView",
     [](Client& game) {
         game.open<BattleIntroView>();
         game.ui.advance(8000);
     }},
    {"BattleIntroView-unrolling",
     [](Client& game) {
         // The same view as above, but stopped after 400 milliseconds instead of 8000, while it
         // still unrolls.
         game.open<BattleIntroView>();
         game.ui.advance(400);
     }},
    map("BattleListView-1", "war_1.9"),
    map("BattleListView-2", "war_2.0"),
    map("BattleListView-3", "war_3.4"),
    map("BattleListView-5", "war_5.7"),
    information("BattleListInfoView", "war_1.9"),
    information("BattleListInfoView-current", "war_4.6"),
    overMap("BattleStarBonusView", "war_2.0", "_btnStar"),
    overMap("BattleRankView", "war_4.0", "_btnRank"),
};

} // namespace
