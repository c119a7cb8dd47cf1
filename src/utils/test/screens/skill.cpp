#include "game/gamefront/skill/SkillInfoView.h"
#include "game/gamefront/skill/SkillShipInfoView.h"
#include "utils/test/Screens.h"

void screens::addSkill(PanelTable& table) {
    table.add<SkillInfoView, SkillShipInfoView>();
}
