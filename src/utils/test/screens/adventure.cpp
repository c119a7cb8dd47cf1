#include "game/gamefront/adventure/AdventureView.h"
#include "game/gamefront/adventure/CallbackGiftView.h"
#include "game/gamefront/adventure/QualifierRuleView.h"
#include "game/gamefront/adventure/QualifierShopView.h"
#include "game/gamefront/adventure/TaoBaoView.h"
#include "game/gamefront/adventure/TreeView.h"
#include "game/gamefront/adventure/WorldBossView.h"
#include "game/gamefront/adventure/WorshipInfoView.h"
#include "game/gamefront/adventure/WorshipView.h"
#include "game/gamefront/adventure/bloody/BloodyView.h"
#include "utils/test/Screens.h"

void screens::addAdventure(PanelTable& table) {
    table.add<AdventureView, ActivityView, QualifierRuleView>();
    table.add<BloodyView, WorldBossView, WorshipView, WorshipInfoView, TreeView, CallbackGiftView, TaoBaoView>();
    table.add<QualifierShopView>();
}
