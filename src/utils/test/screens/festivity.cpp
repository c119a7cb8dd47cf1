#include "utils/test/Screens.h"

void screens::addFestivity(PanelTable& table) {
    table.add<>();
}
