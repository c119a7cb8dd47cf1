#include "utils/test/Screens.h"

void screens::addLogin(PanelTable& table) {
    table.add<>();
}
