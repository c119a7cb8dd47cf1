#pragma once

#include "game/gamefront/skill/SkillListView.h"
#include "routes/skill.h"

/// The menu's skill list, from which any skill can be enhanced.
class SkillListUpgradeView : public SkillListView {
public:
    void init();

private:
    void onSkillRender(SkillRowUI& cell, const SkillRow& row) override;
};
