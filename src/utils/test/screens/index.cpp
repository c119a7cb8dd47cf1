#include "utils/test/Screens.h"

void screens::addIndex(PanelTable& table) {
    table.add<>();
}
