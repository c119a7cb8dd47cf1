/*
 * Enters the two festivity screens into the panel table.
 */
#include "game/gamefront/festivity/BenefitView.h"
#include "game/gamefront/festivity/FestivityInitView.h"
#include "utils/test/Screens.h"

void screens::addFestivity(PanelTable& table) {
    table.add<BenefitView, FestivityInitView>();
}
