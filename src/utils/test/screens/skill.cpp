/*
 * Enters the skill screens into the table.
 */
#include "game/gamefront/skill/SkillInfoView.h"
#include "game/gamefront/skill/SkillListAddView.h"
#include "game/gamefront/skill/SkillListUpgradeView.h"
#include "game/gamefront/skill/SkillPieceListView.h"
#include "game/gamefront/skill/SkillSelectView.h"
#include "game/gamefront/skill/SkillShipInfoView.h"
#include "game/gamefront/skill/SkillUpgradeView.h"
#include "utils/test/Screens.h"

void screens::addSkill(PanelTable& table) {
    // As with equipment, the information screens come first and the screens that add, select and
    // upgrade follow in a second call.
    table.add<SkillInfoView, SkillShipInfoView>();
    table.add<SkillListUpgradeView, SkillListAddView, SkillSelectView, SkillUpgradeView, SkillPieceListView>();
}
