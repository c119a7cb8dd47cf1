#include "utils/test/Screens.h"

void screens::addEquip(PanelTable& table) {
    table.add<>();
}
