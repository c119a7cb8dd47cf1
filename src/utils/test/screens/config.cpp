#include "utils/test/Screens.h"

void screens::addConfig(PanelTable& table) {
    table.add<>();
}
