#include "utils/test/Screens.h"

void screens::addSkill(PanelTable& table) {
    table.add<>();
}
