#pragma once

#include "game/gamefront/skill/SkillListView.h"
#include "routes/skill.h"

/// Chooses the skill for one slot of a hero.
class SkillListAddView : public SkillListView {
public:
    void init(const SkillSlotArgs& args);

private:
    void onSkillRender(SkillRowUI& cell, const SkillRow& row) override;
    void fit(const QString& key);

    SkillSlotArgs slot;
};
