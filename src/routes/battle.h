#pragma once

#include "db/RecordTypes.h"
#include "routes/Route.h"

/// Opens the fight player, which hands it on to the result screen.
struct FightOrder {
    Ref<PKResultVO> result;
    /// Where the result screen leads; without one, to the main screen.
    Screen panel;
    /// The newest campaign battle: it cannot be skipped, and a win is followed by its story.
    bool showDialog = false;
    /// Runs after `panel` has been shown.
    Callback<> callback;
    /// The real winner (1 or 2) when the record's was turned for display.
    int winner = 0;
    /// There was no fight to play.
    bool sweep = false;
};

struct BattleListArgs {
    /// The battle to point at; without one, the player's current battle.
    QString warId;
    /// Opens that battle's information too.
    bool auto_ = false;

    static BattleListArgs from(const Value& params) { return {params["warId"].text(), params["auto"].truthy()}; }
};

struct BattleIntroArgs {
    /// Runs when the start button is pressed.
    Callback<> func;
};

struct BattleListInfoArgs {
    Ref<WarBattleVO> warBattle;
    /// Launches the battle without showing the popup.
    bool hide = false;
};

struct WarArgs {
    Ref<WarVO> war;
};

ROUTE(BattleFightView, "battle.fight.BattleFightView", FightOrder);
ROUTE(BattleResultView, "battle.BattleResultView", FightOrder);
ROUTE(BattleListView, "battle.BattleListView", BattleListArgs);
ROUTE(BattleIntroView, "battle.BattleIntroView", BattleIntroArgs);
ROUTE(BattleListInfoView, "battle.BattleListInfoView", BattleListInfoArgs);
ROUTE(BattleStarBonusView, "battle.BattleStarBonusView", WarArgs);
ROUTE(BattleRankView, "battle.BattleRankView", WarArgs);
ROUTE(PVPListView, "battle.PVPListView", NoArgs);
