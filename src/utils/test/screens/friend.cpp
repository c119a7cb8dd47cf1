#include "utils/test/Screens.h"

void screens::addFriend(PanelTable& table) {
    table.add<>();
}
