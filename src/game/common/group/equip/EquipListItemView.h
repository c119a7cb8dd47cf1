#pragma once

#include "core/utils/Rows.h"
#include "game/ui/common/group/equip/EquipListItemUI.h"

/// An owned piece's row: what it gives, who wears it and, if it expires, how long it has left.
class EquipListItemView : public EquipListItemUI {
public:
    EquipListItemView();

    void setDataSource(const EquipRow& row);

private:
    void showValues(const Ref<EquipVO>& equip);
    void countDown();
    void addedToStage() override;

    EquipRow shownRow;
};
