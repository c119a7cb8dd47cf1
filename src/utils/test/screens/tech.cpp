/*
 * Enters the technology list, this feature's only screen.
 */
#include "game/gamefront/tech/TechListView.h"
#include "utils/test/Screens.h"

void screens::addTech(PanelTable& table) {
    table.add<TechListView>();
}
