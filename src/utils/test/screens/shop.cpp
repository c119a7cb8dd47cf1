#include "utils/test/Screens.h"

void screens::addShop(PanelTable& table) {
    table.add<>();
}
