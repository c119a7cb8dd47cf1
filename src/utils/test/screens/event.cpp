#include "utils/test/Screens.h"

void screens::addEvent(PanelTable& table) {
    table.add<>();
}
