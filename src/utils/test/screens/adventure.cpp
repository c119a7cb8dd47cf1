#include "utils/test/Screens.h"

void screens::addAdventure(PanelTable& table) {
    table.add<>();
}
