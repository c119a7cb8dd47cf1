/*
 * Shows a skill together with the list of its sources, and stays closed if the skill has no
 * record.
 */
#include "game/gamefront/skill/SkillInfoView.h"

#include "game/common/card/Cards.h"
#include "game/common/card/Sources.h"

void SkillInfoView::init(const SkillInfoArgs& args) {
    const auto skill = Cards::showSkill(*this, args).record;
    if (!skill)
        return;
    _mcGet.setRows(sourcesOf(skill));
    _mcGet.scrollTo(0);
    open();
}
