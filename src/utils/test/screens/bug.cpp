#include "utils/test/Screens.h"

void screens::addBug(PanelTable& table) {
    table.add<>();
}
