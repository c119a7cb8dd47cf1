#pragma once

#include "game/ui/gamefront/equip/EquipMergeSelectUI.h"
#include "routes/equip.h"

/// Chooses one kind of fragment for a smelting.
class EquipMergeSelectView : public EquipMergeSelectUI {
public:
    EquipMergeSelectView();
    void init(const EquipMergeSelectArgs& args);

private:
    void choose(const ZitemVO& stack);

    EquipMergeSelectArgs order;
};
