#include "game/common/group/skill/SkillListItemView.h"

#include "core/utils/Levels.h"
#include "game/Game.h"
#include "game/common/group/Looks.h"
#include "routes/skill.h"

namespace {

QString percent(double fraction) {
    return QString::number(wholePercent(fraction)) + "%";
}

QString whole(double number) {
    return toText(std::floor(orZero(number)));
}

} // namespace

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
    _mcBorder.onClick = [this] {
        if (skillInfo)
            App::dialog->showPanel<SkillInfoView>({.skillInfo = skillInfo, .skillLevel = skillLevel}, false);
    };
}

void SkillListInfoItemView::setDataSource(const SkillRow& row) {
    show(row);
    if (!skillInfo || !skillInfo->target)
        return;
    const double value = skillInfo->basic + skillInfo->growth * (skillLevel - 1);
    if (skillInfo->target != SkillTargetEnum::MYSINGLE())
        showEffect(skillInfo->target->name, whole(value));
    else if (const auto raised = skillInfo->enhance)
        showEffect(raised->name.left(2) + "增加", percent(value), raised->getIcon());
}

void SkillListInfoItemView::setDataSourceSelect(const SkillRow& row) {
    show(row);
    if (const auto grade = skillInfo ? skillInfo->quality : nullptr)
        showEffect("技能经验", whole((row.amount - 1) * grade->rate + grade->exp));
}

void SkillListInfoItemView::show(const SkillRow& row) {
    skillInfo = App::db->get<SkillVO>(row.item);
    skillLevel = Utils::countSkillLevel(row.item, row.amount - 1);
    showFace(skillInfo);
    showEffect({}, {});
    _mcUse.setVisible(!row.heroName.isEmpty());
    _tfHeroUse.setText(row.heroName);
    _tfLevel.setText(skillInfo ? Looks::levelText(skillLevel) : QString());
    _tfRate.setText(skillInfo ? percent(skillInfo->incidence + skillInfo->incidenceenhance * (skillLevel - 1))
                              : QString());
}

void SkillListInfoItemView::showEffect(const QString& label, const QString& value, const QString& icon) {
    _tfBUffName.setText(label);
    _tfAtt.setText(value);
    _mcType.setSkin(icon);
}
