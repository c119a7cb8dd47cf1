/*
 * Enters VipListView, the only screen of this feature.
 */
#include "routes/info.h"
#include "game/gamefront/info/VipListView.h"
#include "utils/test/Screens.h"

void screens::addInfo(PanelTable& table) {
    table.add<VipListView>();
}
