/*
 * Draws a skill or an empty slot; the derived cells add an owned skill's level or a tap that opens
 * the card. They all go through setSkill, which stores the skill that they test afterwards.
 */
#include "game/common/group/skill/SkillItemView.h"

#include "core/utils/Levels.h"
#include "game/Game.h"
#include "game/common/group/Looks.h"
#include "routes/skill.h"

void SkillItemView::setSkill(const Ref<SkillVO>& skill) {
    skillInfo = skill;
    _mcPic.setSkin(Looks::iconOf(skill));
    _mcBorder.setSkin(Looks::borderOf(Looks::gradeOf(skill)));
    _tfName.setText(skill ? skill->name : "无技能");
    if (!skill)
        _tfLevel.setText({});
}

void SkillCacheItemView::setDataSource(const Ref<ZitemVO>& stack) {
    setSkill(stack ? App::db->get<SkillVO>(stack->item) : nullptr);
    // The amount is one more than the experience, so a stack of 1 is counted with 0 experience.
    if (skillInfo)
        _tfLevel.setText(Looks::levelText(Utils::countSkillLevel(stack->item, stack->amount - 1)));
}

void SkillCacheItemView::setDataSource(const QString& key) {
    setDataSource(App::db->passport->getSkill(key));
}

SkillDictItemView::SkillDictItemView() {
    _tfLevel.setVisible(false);
    // The skill is read at the tap, so this one handler serves whatever the cell shows by then.
    onClick = [this] {
        if (skillInfo)
            App::dialog->showPanel<SkillInfoView>({.skillInfo = skillInfo, .skillLevel = 1}, false);
    };
}

void SkillDictItemView::setDataSource(const QString& id) {
    setSkill(App::db->get<SkillVO>(id));
}
