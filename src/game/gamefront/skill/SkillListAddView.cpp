/*
 * Lists the player's skills so that one can be put into a hero's slot. An empty skillId in the
 * arguments means the slot is free, which changes the title and the button label from replace to
 * equip.
 */
#include "game/gamefront/skill/SkillListAddView.h"

#include "game/Game.h"
#include "game/common/Guidance.h"

void SkillListAddView::init(const SkillSlotArgs& args) {
    slot = args;
    // Must be set before the list is built, since findRows reads it.
    exceptId = args.skillId;
    _mcTitle.setTitle(slot.skillId.isEmpty() ? "png.dialog.txt.选择技能" : "png.dialog.txt.替换技能");
    initSkillList(SortOrder::Descending);
    open();
    Guidance::initTask(*this);
}

void SkillListAddView::onSkillRender(SkillRowUI& cell, const SkillRow& row) {
    cell._mcInfo.setDataSource(row);
    cell._btnUse.setLabel(slot.skillId.isEmpty() ? "装备" : "替换");
    cell._btnUse.onClick = [this, key = row.id] { fit(key); };
}

void SkillListAddView::fit(const QString& key) {
    const auto onFitted = [this] {
        slot.callback();
        close();
    };
    // Positions count from 0 but the request's names from 1: pos 0 is sent as "skill1".
    App::action->skill.ship(key, slot.heroId, "skill" + QString::number(slot.pos + 1), {shown, onFitted});
}
