/*
 * Lays out the fragments of one set in a circle, starts a fight for a missing one and composes the
 * skill once all are held. setDataSource builds a key for each fragment, and the passport then
 * tells which are held. After a fight the set is drawn again before the result is shown.
 */
#include "game/gamefront/skill/SkillPieceMergeView.h"

#include "core/utils/RewardNotices.h"
#include "game/Game.h"
#include "game/common/group/Looks.h"
#include "routes/battle.h"
#include "routes/item.h"
#include "routes/skill.h"
#include "utils/ComponentUtils.h"

#include <numbers>

namespace {

bool isHeld(const QString& key) {
    return bool(App::db->passport->getPieceskill(key));
}

} // namespace

SkillPieceMergeView::SkillPieceMergeView() {
    _mcSkills.onRender([this](SkillFragmentUI& cell, const QString& key, int index) { onRender(cell, key, index); });
    _mcSkills.onTap([this](const QString& key, int index) {
        // The request counts fragments from 1, the list from 0.
        if (!isHeld(key))
            fightFor(index + 1);
    });
    _btnCompose.onClick = [this] { compose(); };
}

void SkillPieceMergeView::setDataSource(const SkillSetRow& row) {
    const auto record = App::db->get<PieceSkillVO>(row.id);
    // An unknown id leaves the former set on display.
    if (!record)
        return;
    set = record;
    Texts keys;
    // A set "x" with amount 3 has the keys "x:1", "x:2" and "x:3".
    for (int number = 1; number <= set->amount; ++number)
        keys.push_back(set->id + ":" + QString::number(number));
    _mcDictSkill.setDataSource(set->skill);
    _mcSkills.setRows(keys);
    _btnCompose.setDisabled(!std::ranges::all_of(keys, isHeld));
}

void SkillPieceMergeView::onRender(SkillFragmentUI& cell, const QString& key, int index) {
    const auto held = App::db->passport->getPieceskill(key);
    cell._mcInfo._mcPic.setSkin(held && set->piece ? Looks::iconOf(set->piece->icons.value(index)) : QString());
    cell._mcInfo._mcBorder.setSkin(Looks::borderOf(held ? Looks::gradeOf(set) : nullptr));
    cell._mcInfo._tfAmount.setText(held ? toText(held->amount) : QString());
    cell._mcInfo._tfName.setVisible(false);
    cell._mcText.setVisible(!held);

    // Starts at the top and goes clockwise, since y grows downwards. With four fragments, index 1
    // has a quarter turn and sits at the right, at (radius, 0).
    const double fromTop = 2 * std::numbers::pi * index / _mcSkills.count();
    cell.setPos(radius * std::sin(fromTop), -radius * std::cos(fromTop));
}

void SkillPieceMergeView::fightFor(int number) {
    // Without a token no request is sent.
    if (orZero(App::db->passport->token) <= 0)
        return App::dialog->alert("您当前令牌已经用完，请等待一段时间后自动恢复。");
    Utils::forgetObtainedItems();
    App::action->piece.execute(set->id, number,
                               {shown, [this, id = set->id](const Value& answer) { onFought(id, answer["result"]); }});
}

void SkillPieceMergeView::onFought(const QString& setId, const Value& result) {
    setDataSource({setId});
    App::dialog->closeAllPopup();
    // The answer holds either an error or a fight result, so the error must be ruled out before
    // the battle view opens. That view is given the list on this same set as its panel.
    if (const auto error = result.as<ErrorCodeVO>())
        return App::dialog->alert(ComponentUtils::getErrorMessage(error->id));
    App::dialog->showPanel<BattleFightView>(
        {.result = result.as<PKResultVO>(), .panel = Screen::of<SkillPieceListView>({setId})});
}

// The composed skill shares its number with the set: everything after the first underscore follows
// "skill_", so a set "a_12" gives "skill_12".
void SkillPieceMergeView::compose() {
    // By the time of the answer another set may be selected.
    const ItemAlertArgs composed{{{"skill_" + set->id.section(u'_', 1), 1}}};
    App::action->piece.compose(set->id,
                               {shown, [composed] { App::dialog->showPanel<ItemAlertView>(composed, false); }});
}
