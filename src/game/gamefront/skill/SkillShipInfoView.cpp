/*
 * Shows the skill in a hero's slot and leads on to its enhancement or replacement. Both buttons
 * close the view, and in some cases do nothing else: enhancing when skillInfo is given, replacing
 * for the slot at position 0.
 */
#include "game/gamefront/skill/SkillShipInfoView.h"

#include "game/Game.h"
#include "game/common/card/Cards.h"
#include "game/common/group/skill/SkillValues.h"

SkillShipInfoView::SkillShipInfoView() {
    _btnUpgrade.onClick = [this] {
        if (!slot.other.skillInfo)
            App::dialog->showPanel<SkillUpgradeView>(slot, false);
        close();
    };
    _btnReplace.onClick = [this] {
        if (!isInnate())
            App::dialog->showPanel<SkillListAddView>(slot, false);
        close();
    };
}

void SkillShipInfoView::init(const SkillSlotArgs& args) {
    slot = args;
    SkillInfoArgs subject = args.other;
    subject.skillId = args.skillId;
    const auto [skill, level] = Cards::showSkill(*this, subject);
    if (!skill)
        return;
    // Appends to the text that showSkill has just set, so it has to follow that call.
    _tfBuff.setText(_tfBuff.text() + "\n" + Skills::chanceText(*skill, level) + "触发几率");
    Cards::showButtons(*this, !subject.skillInfo);
    _btnReplace.setLabel(isInnate() ? "关闭" : "替换");
    open();
}
