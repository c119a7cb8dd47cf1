#pragma once

#include "game/ui/gamefront/equip/EquipMergeUI.h"

/// The smeltery: raises a piece's stage for a material and fragments of its type.
class EquipMergeView : public EquipMergeUI {
public:
    EquipMergeView();
    void init();

private:
    void showRow();
    int stillNeeded() const;
    void onBtnAdd();
    void addFragment(const ChosenFragment& fragment);
    void changeCount(int index, int step);
    void smelt();
    void onUpgradeComplete(int index);

    /// The fragments that the selected piece's next stage takes.
    int need = 0;
};
