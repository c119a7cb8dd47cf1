#include "utils/test/Screens.h"

void screens::addItem(PanelTable& table) {
    table.add<>();
}
