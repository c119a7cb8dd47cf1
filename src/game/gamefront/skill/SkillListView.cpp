#include "game/gamefront/skill/SkillListView.h"

#include "core/utils/Holdings.h"
#include "core/utils/ListSort.h"
#include "game/Game.h"
#include "game/common/GradeFilter.h"
#include "game/common/Guidance.h"
#include "routes/item.h"

SkillListView::SkillListView() {
    _mcPage.bind(_mcItem);
    _mcItem.onRender([this](SkillRowUI& cell, const SkillRow& row) { onSkillRender(cell, row); });
    _btnSelect.onClick = [this] { openFilter(); };
}

SkillRows SkillListView::findRows() const {
    return Utils::findSkills(exceptId);
}

void SkillListView::initSkillList(SortOrder sort, const Texts& sortRole) {
    _mcItem.setRows(withoutGrades(findRows(), sortRole));
    Utils::bindListSort(_mcItem, _btnPiace, _clipPiace, sort);
    _mcPage.rewind();
    const bool empty = _mcItem.count() == 0;
    _btnSelect.setVisible(!empty);
    Guidance::showTip(exceptId.isEmpty() ? TipEnum::SKILL_NO_SKILL() : TipEnum::SKILL_NO_OTHERSKILL(), empty, *this);
    onRowsShown();
}

void SkillListView::openFilter() {
    App::dialog->showPanel<SortItemView>(
        {.name = "技能",
         .order = Utils::sortOrderOf(_clipPiace),
         .qualNames = gradesOf(findRows()),
         .callback = {shown, [this](SortOrder sort, const Texts& leftOut) { initSkillList(sort, leftOut); }}},
        false);
}
