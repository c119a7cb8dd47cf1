/*
 * Enters the hero screens into the table, all in one call.
 */
#include "game/gamefront/hero/HeroInfoView.h"
#include "game/gamefront/hero/HeroListView.h"
#include "game/gamefront/hero/HeroShipChangeView.h"
#include "game/gamefront/hero/HeroShipInfoView.h"
#include "game/gamefront/hero/HeroSoulBreakUpView.h"
#include "game/gamefront/hero/HeroStageUpView.h"
#include "game/gamefront/hero/HeroTransferView.h"
#include "game/gamefront/hero/HeroUpgradeResultView.h"
#include "game/gamefront/hero/HeroUpgradeView.h"
#include "utils/test/Screens.h"

// Ship screens named HeroShip belong here, while EquipShipInfoView and SkillShipInfoView are
// entered by their own features.
void screens::addHero(PanelTable& table) {
    table.add<HeroInfoView, HeroListView, HeroShipChangeView, HeroShipInfoView, HeroSoulBreakUpView, HeroStageUpView,
              HeroTransferView, HeroUpgradeResultView, HeroUpgradeView>();
}
