#pragma once

#include "game/ui/common/card/SkillInfoUI.h"
#include "routes/skill.h"

/// A skill at a level, and where to obtain it.
class SkillInfoView : public SkillInfoUI {
public:
    void init(const SkillInfoArgs& args);
};
