/*
 * Finds the set by the row's id and draws the skill that it belongs to; if either is missing, the
 * name and the amount are blank.
 */
#include "game/common/group/skill/SkillPieceListItemView.h"

#include "db/DataBase.h"
#include "game/common/group/Looks.h"

void SkillPieceListItemView::setDataSource(const SkillSetRow& row) {
    const auto set = App::db->get<PieceSkillVO>(row.id);
    const auto skill = set ? set->skill : nullptr;
    _mcPic.setSkin(Looks::iconOf(skill));
    _mcBorder.setSkin(Looks::borderOf(Looks::gradeOf(skill)));
    _tfName.setText(skill ? skill->name : QString());
    _tfAmount.setText(skill ? toText(row.amount) : QString());
}
