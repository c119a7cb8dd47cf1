/*
 * Draws one row of the smeltery's list; the stage is worked out from the level code, and a missing
 * record leaves the name empty.
 */
#include "game/gamefront/equip/EquipMergeListItemView.h"

#include "game/common/group/Looks.h"
#include "game/common/group/equip/EquipValues.h"

void EquipMergeListItemView::setDataSource(const SmeltRow& row) {
    _mcPic.setSkin(Looks::iconOf(row.equip));
    _mcBorder.setSkin(Looks::borderOf(Looks::gradeOf(row.equip)));
    _tfName.setText(row.equip ? row.equip->name : QString());
    _tfAmount.setNumber(Equips::stageOf(row.amount));
}
