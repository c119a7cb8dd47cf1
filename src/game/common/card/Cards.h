#pragma once

#include "game/ui/common/card/EquipInfoUI.h"
#include "routes/equip.h"
#include "routes/skill.h"

// The drawing that the read-only cards share with those of a hero's slot.
namespace Cards {

struct ShownSkill {
    /// Nothing when the skill is no longer owned.
    Ref<SkillVO> record;
    int level = 1;
};

ShownSkill showSkill(CardUI& card, const SkillInfoArgs& args);
/// Returns nothing when the piece is no longer owned.
Ref<EquipVO> showEquip(CardUI& card, const EquipInfoArgs& args);
/// A static record can be neither enhanced nor replaced.
void showButtons(EquipInfoUI& card, bool owned);

} // namespace Cards
