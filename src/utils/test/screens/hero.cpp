#include "utils/test/Screens.h"

void screens::addHero(PanelTable& table) {
    table.add<>();
}
