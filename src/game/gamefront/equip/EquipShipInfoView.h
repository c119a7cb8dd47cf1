#pragma once

#include "game/ui/common/card/EquipInfoUI.h"
#include "routes/equip.h"

/// The piece in a hero's slot, with the ways to enhance and to replace it.
class EquipShipInfoView : public EquipInfoUI {
public:
    EquipShipInfoView();
    void init(const EquipSlotArgs& args);

private:
    void countDown();

    EquipSlotArgs slot;
};
