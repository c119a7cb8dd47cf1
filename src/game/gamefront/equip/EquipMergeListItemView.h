#pragma once

#include "game/gamefront/equip/Smelting.h"
#include "game/ui/common/group/skill/SkillPieceItemUI.h"

/// A piece in the smeltery's list, with its stage.
class EquipMergeListItemView : public SkillPieceItemUI {
public:
    EquipMergeListItemView() { _tfCount.setText("已熔炼次数"); }

    void setDataSource(const SmeltRow& row);
};
