/*
 * Enhances one skill by consuming others. The view switches between two modes, choosing materials
 * and showing the result, and the same button serves both. The picker returns keys to select;
 * after the server's answer the skill is read again from the passport and compared with the level
 * shown before.
 */
#include "game/gamefront/skill/SkillUpgradeView.h"

#include "core/utils/Levels.h"
#include "game/Game.h"
#include "game/common/group/Looks.h"
#include "game/common/group/skill/SkillValues.h"

namespace {

double totalExpOf(const Texts& materials) {
    double total = 0;
    for (const QString& key : materials)
        if (const auto owned = App::db->passport->getSkill(key))
            if (const auto skill = App::db->get<SkillVO>(owned->item))
                total += Skills::materialExp(*skill, owned->amount);
    return total;
}

} // namespace

SkillUpgradeView::SkillUpgradeView() {
    _mcSkills.onRender([](SkillMaterialUI& cell, const QString& key) {
        cell._mcInfo.setDataSource(key);
        cell._mcInfo.setVisible(!key.isEmpty());
        cell._mcInfo._tfName.setVisible(false);
    });
    _mcSkills.onTap([this](const QString& key) {
        // Only an empty cell opens the picker; a tap on a filled one does nothing.
        if (key.isEmpty())
            openPicker();
    });
    _btnUpgrade.onClick = [this] { onBtnUpgrade(); };
}

void SkillUpgradeView::init(const SkillSlotArgs& args) {
    const auto owned = App::db->passport->getSkill(args.skillId);
    const auto record = owned ? App::db->get<SkillVO>(owned->item) : nullptr;
    // Checked before any member changes, so a failed call leaves the former skill in place.
    if (!record)
        return;
    skillId = args.skillId;
    callback = args.callback;
    skill = record;
    _mcQual.setSkin(Looks::gradeWordOf(skill));
    _mcType.setSkin(Looks::iconOf(skill->enhance));
    _tfBuff.setText(Skills::effectName(*skill));
    showMode(false);
    select({});
    showSkill(*owned);
    open();
}

void SkillUpgradeView::showSkill(const ZitemVO& owned) {
    // Kept for onUpgradeComplete, which needs the old level for its comparison.
    shownLevel = Skills::levelOf(owned);
    _mcInfo.setDataSource(skillId);
    _tfExp.setText(Utils::getSkillExpStr(owned.item, owned.amount - 1));
    _tfNum.setText(Skills::valueText(*skill, shownLevel));
    _tfRate.setText(Skills::chanceText(*skill, shownLevel) + "几率");
}

void SkillUpgradeView::showMode(bool result) {
    _mcResult.setVisible(result);
    _mcText2.setVisible(result);
    _mcSelect.setVisible(!result);
    _mcSkills.setVisible(!result);
    _mcText1.setVisible(!result);
}

void SkillUpgradeView::select(const Texts& keys) {
    selection = keys;
    Texts cells = keys;
    // Pads with empty keys up to the limit, so that free places can be tapped. The experience is
    // summed from the unpadded keys.
    while (cells.size() < SkillSelectArgs::most)
        cells.push_back({});
    _mcSkills.setRows(cells);
    _tfSkillsExp.setText(toText(totalExpOf(keys)));
}

void SkillUpgradeView::openPicker() {
    // Passing skillId keeps the skill itself out of the picker, so it cannot be its own material.
    // The present selection comes back marked.
    App::dialog->showPanel<SkillSelectView>({skillId, selection, {shown, [this](const Texts& keys) { select(keys); }}},
                                            false);
}

void SkillUpgradeView::onBtnUpgrade() {
    // In the result mode the button only returns to choosing materials; no request is sent.
    if (_mcResult.visible())
        showMode(false);
    else if (selection.empty())
        App::dialog->alert("没有选择吞噬技能书");
    else
        App::action->skill.qualify(skillId, selection, {shown, [this] { onUpgradeComplete(); }});
}

void SkillUpgradeView::onUpgradeComplete() {
    const auto owned = App::db->passport->getSkill(skillId);
    if (!owned)
        return close();
    // Must be read before showSkill overwrites shownLevel. Going from level 3 to 4 shows both
    // arrows; staying at 3 hides them.
    const int before = shownLevel;
    showSkill(*owned);
    // A skill that deals damage raises no attribute.
    _mcResult._mcType_0.setSkin(skill->enhance ? skill->enhance->getIcon() : skill->getIcon());
    _mcResult._tfLevel_0.setText(Looks::levelText(before));
    _mcResult._tfLevel_1.setText(Looks::levelText(shownLevel));
    _mcResult._tfNum_0.setText(Skills::valueText(*skill, before));
    _mcResult._tfNum_1.setText(Skills::valueText(*skill, shownLevel));
    _mcResult._mcLvIcon.setVisible(shownLevel > before);
    _mcResult._mcNumIcon.setVisible(shownLevel > before);
    showMode(true);
    // The chosen skills are used up, so their keys must not be sent again.
    select({});
    // Tells the opener to refresh, as with the enhancement list, which then finds its rows again.
    callback();
    App::sound->playSound("itembox");
}
