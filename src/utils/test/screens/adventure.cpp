#include "game/gamefront/adventure/QualifierShopView.h"
#include "utils/test/Screens.h"

void screens::addAdventure(PanelTable& table) {
    table.add<QualifierShopView>();
}
