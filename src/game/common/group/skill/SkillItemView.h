#pragma once

#include "db/Records.h"
#include "game/ui/common/group/skill/SkillItemUI.h"

/// A skill with its name beneath, or an empty slot.
class SkillItemView : public SkillItemUI {
public:
    SkillItemView() { clear(); }

    /// A record leaves the level text to the caller.
    void setSkill(const Ref<SkillVO>& skill);
    void clear() { setSkill({}); }

protected:
    Ref<SkillVO> skillInfo;
};

/// An owned skill with its level.
class SkillCacheItemView : public SkillItemView {
public:
    void setDataSource(const Ref<ZitemVO>& stack);
    /// The key of one of the player's skills.
    void setDataSource(const QString& key);
};

/// A static skill; a tap opens its card.
class SkillDictItemView : public SkillItemView {
public:
    SkillDictItemView();

    void setDataSource(const Ref<SkillVO>& skill) { setSkill(skill); }
    void setDataSource(const QString& id);
};
