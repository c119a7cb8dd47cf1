#pragma once

#include "game/ui/gamefront/equip/EquipBagListUI.h"
#include "routes/equip.h"

/// The player's equipment, a type to a tab.
class EquipBagListView : public EquipBagListUI {
public:
    EquipBagListView();
    void init();

private:
    void showTab();
    Callback<> redraw();
    void onRender(EquipBagRowUI& cell, const EquipRow& row);
    void sell(const EquipRow& row);
    void decompose(const EquipRow& row);
};
