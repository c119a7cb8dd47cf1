#pragma once

#include "game/ui/gamefront/equip/EquipMergeItemUI.h"
#include "routes/equip.h"

/// A cell of the smeltery's strip: one kind of fragment with the count to spend, or room for one.
class EquipMergeItemView : public EquipMergeItemUI {
public:
    void setDataSource(const ChosenFragment& fragment) {
        const bool empty = fragment.item.isEmpty();
        _mcInfo.setDataSource(fragment.item);
        _mcInfo.setInput(!empty);
        _mcCross.setVisible(empty);
        _mcCount.setVisible(!empty);
        _tfPieceNum.setNumber(fragment.amount);
    }
};
