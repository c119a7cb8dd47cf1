#pragma once

#include "game/ui/common/card/SkillInfoUI.h"
#include "routes/equip.h"

/// A piece of equipment at a level, and where to obtain it.
class EquipInfoView : public SkillInfoUI {
public:
    void init(const EquipInfoArgs& args);
};
