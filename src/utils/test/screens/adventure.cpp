#include "game/gamefront/adventure/AdventureView.h"
#include "game/gamefront/adventure/QualifierRuleView.h"
#include "game/gamefront/adventure/QualifierShopView.h"
#include "utils/test/Screens.h"

void screens::addAdventure(PanelTable& table) {
    table.add<AdventureView, ActivityView, QualifierRuleView>();
    table.add<QualifierShopView>();
}
