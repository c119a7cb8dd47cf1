#pragma once

#include "game/ui/common/card/EquipInfoUI.h"
#include "routes/skill.h"

/// The skill in a hero's slot, with the ways to enhance and to replace it.
class SkillShipInfoView : public EquipInfoUI {
public:
    SkillShipInfoView();
    void init(const SkillSlotArgs& args);

private:
    bool isInnate() const { return slot.pos == 0; }

    SkillSlotArgs slot;
};
