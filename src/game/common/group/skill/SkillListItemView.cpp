/*
 * Fills skill rows. For an owned skill, show looks up the record, counts the level and writes the
 * parts that both forms share; then setDataSource adds what the skill does, or setDataSourceSelect
 * what it is worth as material.
 */
#include "game/common/group/skill/SkillListItemView.h"

#include "core/utils/Levels.h"
#include "game/Game.h"
#include "game/common/group/Looks.h"
#include "game/common/group/skill/SkillValues.h"
#include "routes/skill.h"

void SkillListItemView::setSkill(const Ref<SkillVO>& skill) {
    if (skill)
        showFace(skill);
}

void SkillListItemView::showFace(const Ref<SkillVO>& skill) {
    _mcPic.setSkin(Looks::iconOf(skill));
    _mcBorder.setSkin(Looks::borderOf(Looks::gradeOf(skill)));
    _tfName.setText(skill ? skill->name : QString());
}

SkillListInfoItemView::SkillListInfoItemView() {
    // The fields are read at the tap, so the card matches the skill and level that show stored
    // last.
    _mcBorder.onClick = [this] {
        if (skillInfo)
            App::dialog->showPanel<SkillInfoView>({.skillInfo = skillInfo, .skillLevel = skillLevel}, false);
    };
}

void SkillListInfoItemView::setDataSource(const SkillRow& row) {
    show(row);
    // A skill without a target keeps the blank effect that show left. Only a boost passes an icon,
    // that of the attribute it raises.
    if (skillInfo && skillInfo->target)
        showEffect(Skills::effectName(*skillInfo), Skills::valueText(*skillInfo, skillLevel),
                   Skills::isBoost(*skillInfo) ? Looks::iconOf(skillInfo->enhance) : QString());
}

void SkillListInfoItemView::setDataSourceSelect(const SkillRow& row) {
    show(row);
    if (skillInfo && skillInfo->quality)
        showEffect("技能经验", toText(Skills::materialExp(*skillInfo, row.amount)));
}

void SkillListInfoItemView::show(const SkillRow& row) {
    skillInfo = App::db->get<SkillVO>(row.item);
    // The amount is experience + 1: an amount of 101 is counted as 100 experience.
    skillLevel = Utils::countSkillLevel(row.item, row.amount - 1);
    showFace(skillInfo);
    // Blanked here because the callers write an effect only under a condition; otherwise a reused
    // row could keep the one of its former skill.
    showEffect({}, {});
    _mcUse.setVisible(!row.heroName.isEmpty());
    _tfHeroUse.setText(row.heroName);
    _tfLevel.setText(skillInfo ? Looks::levelText(skillLevel) : QString());
    _tfRate.setText(skillInfo ? Skills::chanceText(*skillInfo, skillLevel) : QString());
}

void SkillListInfoItemView::showEffect(const QString& label, const QString& value, const QString& icon) {
    _tfBUffName.setText(label);
    _tfAtt.setText(value);
    _mcType.setSkin(icon);
}
