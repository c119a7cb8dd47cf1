/*
 * Lists the player's skills, each with a button that opens the enhancement panel.
 */
#include "game/gamefront/skill/SkillListUpgradeView.h"

#include "game/Game.h"

void SkillListUpgradeView::init() {
    initSkillList(SortOrder::Descending);
    open();
}

void SkillListUpgradeView::onSkillRender(SkillRowUI& cell, const SkillRow& row) {
    cell._mcInfo.setDataSource(row);
    cell._btnUse.setLabel("强化");
    cell._btnUse.onClick = [this, key = row.id] {
        // Builds the list again after an enhancement, as skills were consumed. The defaults pass
        // Keep and leave out no grades.
        App::dialog->showPanel<SkillUpgradeView>({.skillId = key, .callback = {shown, [this] { initSkillList(); }}},
                                                 false);
    };
}
