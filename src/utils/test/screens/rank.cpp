/*
 * Enters the two ranking screens into the table.
 */
#include "game/gamefront/rank/BloodyRankView.h"
#include "game/gamefront/rank/ChargeRankView.h"
#include "utils/test/Screens.h"

void screens::addRank(PanelTable& table) {
    table.add<BloodyRankView, ChargeRankView>();
}
