/*
 * Enters the battle screens into the table, from the list and the intro to the fight and its
 * result.
 */
#include "game/gamefront/battle/BattleIntroView.h"
#include "game/gamefront/battle/BattleListInfoView.h"
#include "game/gamefront/battle/BattleListView.h"
#include "game/gamefront/battle/BattleRankView.h"
#include "game/gamefront/battle/BattleResultView.h"
#include "game/gamefront/battle/BattleStarBonusView.h"
#include "game/gamefront/battle/PVPListView.h"
#include "game/gamefront/battle/fight/BattleFightView.h"
#include "utils/test/Screens.h"

void screens::addBattle(PanelTable& table) {
    table.add<BattleFightView, BattleResultView, BattleListView, BattleIntroView, BattleListInfoView,
              BattleStarBonusView, BattleRankView>();
    // PVPListView is the one screen here whose name lacks the Battle prefix, and it has its own
    // call.
    table.add<PVPListView>();
}
