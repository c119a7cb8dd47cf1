/*
 * Declares the screen state behind feeding one skill: init receives the slot's arguments, while
 * the skill, its shown level and the keys selected so far stay in members between steps.
 */
#pragma once

#include "game/ui/gamefront/skill/SkillUpgradeUI.h"
#include "routes/skill.h"

/// Feeds other skills to one skill, for its experience.
class SkillUpgradeView : public SkillUpgradeUI {
public:
    SkillUpgradeView();
    void init(const SkillSlotArgs& args);

private:
    void showSkill(const ZitemVO& owned);
    void showMode(bool result);
    void select(const Texts& keys);
    void openPicker();
    void onBtnUpgrade();
    void onUpgradeComplete();

    QString skillId;
    Callback<> callback;
    Ref<SkillVO> skill;
    int shownLevel = 1;
    Texts selection;
};
