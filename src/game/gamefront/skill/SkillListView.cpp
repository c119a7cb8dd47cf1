/*
 * Fills the list shared by the skill views: it finds the rows, has them sorted and filtered, then
 * shows a tip if none remain.
 */
#include "game/gamefront/skill/SkillListView.h"

#include "core/utils/Holdings.h"
#include "game/Game.h"
#include "game/common/CardList.h"
#include "game/common/Guidance.h"

SkillListView::SkillListView() {
    _mcPage.bind(_mcItem);
    _mcItem.onRender([this](SkillRowUI& cell, const SkillRow& row) { onSkillRender(cell, row); });
}

SkillRows SkillListView::findRows() const {
    return Utils::findSkills(exceptId);
}

void SkillListView::initSkillList(SortOrder sort, const Texts& sortRole) {
    // The sort control calls back into this method with the new choice, so each change finds the
    // rows afresh.
    showCards(*this, findRows(), sort, sortRole, "技能",
              {shown, [this](SortOrder chosen, const Texts& leftOut) { initSkillList(chosen, leftOut); }});
    const bool empty = _mcItem.count() == 0;
    Guidance::showTip(exceptId.isEmpty() ? TipEnum::SKILL_NO_SKILL() : TipEnum::SKILL_NO_OTHERSKILL(), empty, *this);
    // Comes last, so that an override can rely on the new row count.
    onRowsShown();
}
