#pragma once

#include "core/utils/Rows.h"
#include "game/ui/common/group/skill/SkillListItemUI.h"

/// A row with a skill's picture and name.
class SkillListItemView : public SkillListItemUI {
public:
    /// None changes nothing.
    void setSkill(const Ref<SkillVO>& skill);

protected:
    void showFace(const Ref<SkillVO>& skill);
};

/// An owned skill's row. A tap on the picture opens the skill's card.
class SkillListInfoItemView : public SkillListItemView {
public:
    SkillListInfoItemView();

    /// With its effect.
    void setDataSource(const SkillRow& row);
    /// As material: with the experience that it gives.
    void setDataSourceSelect(const SkillRow& row);

private:
    void show(const SkillRow& row);
    void showEffect(const QString& label, const QString& value, const QString& icon = {});

    Ref<SkillVO> skillInfo;
    int skillLevel = 0;
};
