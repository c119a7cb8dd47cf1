#include "utils/test/Screens.h"

void screens::addBattle(PanelTable& table) {
    table.add<>();
}
