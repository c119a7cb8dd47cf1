#pragma once

#include "game/ui/gamefront/equip/EquipListUI.h"
#include "routes/equip.h"

/// The player's equipment that fits a slot, to sort and filter.
class EquipListView : public EquipListUI {
protected:
    EquipListView();

    /// `sortRole` has the grades to leave out.
    void initEquipList(SortOrder sort = SortOrder::Keep, const Texts& sortRole = {});
    virtual void onItemRender(EquipRowUI& cell, const EquipRow& row);

    /// The piece that is in it is not listed.
    EquipSlotArgs slot;
};
