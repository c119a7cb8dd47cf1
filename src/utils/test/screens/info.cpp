#include "utils/test/Screens.h"

void screens::addInfo(PanelTable& table) {
    table.add<>();
}
