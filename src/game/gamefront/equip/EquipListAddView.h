#pragma once

#include "game/gamefront/equip/EquipListView.h"

/// Chooses the piece for one slot of a hero.
class EquipListAddView : public EquipListView {
public:
    void init(const EquipSlotArgs& args);

private:
    void onItemRender(EquipRowUI& cell, const EquipRow& row) override;
    void fit(const QString& key);
};
