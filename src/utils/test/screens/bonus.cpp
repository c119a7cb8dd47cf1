#include "utils/test/Screens.h"

void screens::addBonus(PanelTable& table) {
    table.add<>();
}
