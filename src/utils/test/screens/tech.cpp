#include "utils/test/Screens.h"

void screens::addTech(PanelTable& table) {
    table.add<>();
}
