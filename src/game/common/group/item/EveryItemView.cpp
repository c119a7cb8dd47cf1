/*
 * Shows many kinds of record in one cell and opens the matching card on a tap. The setDataSource
 * overloads unwrap ids, rewards, shop rows, stacks and entries into a record and an amount, and
 * pass them to show. It resets the name's place, the amount and the tap, so a caller's own
 * adjustments must follow it. openCard later chooses by the kind of shownItem.
 */
#include "game/common/group/item/EveryItemView.h"

#include "game/Game.h"
#include "game/common/group/Looks.h"
#include "routes/equip.h"
#include "routes/hero.h"
#include "routes/item.h"
#include "routes/skill.h"

EveryItemView::EveryItemView() {
    onClick = [this] { openCard(); };
    clear();
}

void EveryItemView::setDataSource(const QString& id) {
    const auto record = App::db->getDataById(id);
    // An id such as "set:3", when no record has it as a whole, means fragment 3 of the set "set".
    if (!record && id.contains(u':'))
        showFragment(App::db->get<PieceSkillVO>(id.section(u':', 0, 0)), toInt(id.section(u':', 1, 1)));
    else
        show(record);
}

void EveryItemView::setDataSource(const Ref<VOBase>& record) {
    if (const auto drop = record.as<WarRewardVO>()) {
        show(drop->item);
        // After show, which puts the name at the top.
        _tfName.setY(nameAtBottom);
        _tfName.setAlign(Align::Center);
    } else if (const auto reward = record.as<RewardRow>()) {
        show(reward->item, reward->value);
    } else if (record.as<LadderShopVO>() || record.as<LadderRewardVO>() || record.as<QualifierShopVO>()) {
        show(record->get("item").as<VOBase>());
    } else {
        show(record);
    }
}

void EveryItemView::setDataSource(const Ref<ZitemVO>& stack) {
    // Only the part before a colon is looked up, so a stack of fragments shows its set.
    if (stack)
        show(App::db->getDataById(stack->item.section(u':', 0, 0)), stack->amount);
    else
        clear();
}

void EveryItemView::setDataSource(const ItemEntry& entry) {
    show(entry.record(), entry.value);
    // Show has just allowed the tap, so it is withdrawn afterwards for entries that have no card.
    clickAction = !shownItem.as<ItemFinanceVO>();
    _mcSold.setVisible(entry.soldOut());
}

void EveryItemView::showAmount(double amount) {
    writeAmount(amount);
    // NaN marks an unset amount and hides the number; 0 is shown.
    _tfAmount.setVisible(!std::isnan(amount));
}

void EveryItemView::show(const Ref<VOBase>& record, double amount) {
    // A fragment's picture says nothing without its set.
    shownItem = record.as<PieceIconVO>() ? nullptr : record;
    clickAction = true;
    showRecord(shownItem, shownItem.as<PropTypeVO>() ? nullptr : Looks::gradeOf(shownItem));
    // A set is drawn with the picture of the skill that it makes.
    if (const auto set = shownItem.as<PieceSkillVO>())
        _mcPic.setSkin(Looks::iconOf(set->skill));
    _mcPiece.setVisible(bool(shownItem.as<ItemPieceVO>()));
    _tfName.setY(nameAtTop);

    // Sums of copper are long, so they stand in the middle of the cell.
    const bool isCopper = shownItem && shownItem == AttrUseEnum::M1();
    _tfAmount.setAlign(isCopper ? Align::Center : Align::Right);
    // In a cell 90 wide, a number 60 wide starts at 15.
    _tfAmount.setX(isCopper ? (width() - _tfAmount.width()) / 2 : amountX);
    // An empty cell hides its amount, even when one was passed in.
    showAmount(shownItem ? amount : unsetNumber);
}

void EveryItemView::showFragment(const Ref<PieceSkillVO>& set, int number) {
    // Fragments count from 1 and the list from 0, so fragment 3 is icon 2.
    const auto icon = set && set->piece ? set->piece->icons.value(number - 1) : nullptr;
    show(icon ? set : nullptr);
    // Replaces the skill's picture that show has just set; a tap still opens the set's skill.
    _mcPic.setSkin(Looks::iconOf(icon));
}

void EveryItemView::openCard() const {
    if (!shownItem || !clickAction)
        return;
    // A set without a skill falls through to the general item card at the end.
    const auto set = shownItem.as<PieceSkillVO>();
    // A soul and its hero open the same card: uuid "12" gives "hero_12", and this flag tells the
    // card which of them was tapped.
    const bool isSoul = bool(shownItem.as<ItemSoulVO>());

    if (const auto equip = shownItem.as<EquipVO>())
        App::dialog->showPanel<EquipInfoView>({.equipInfo = equip}, false);
    else if (const auto skill = set ? set->skill : shownItem.as<SkillVO>())
        App::dialog->showPanel<SkillInfoView>({.skillInfo = skill}, false);
    else if (isSoul || shownItem.as<HeroVO>())
        App::dialog->showPanel<HeroInfoView>({.heroId = "hero_" + shownItem->uuid, .soul = isSoul}, false);
    else if (shownItem.as<ItemDispatchVO>())
        App::dialog->showPanel<ItemIncludeView>({shownItem->id}, false);
    else if (shownItem.as<ItemCdkeyVO>())
        App::dialog->showPanel<ItemCDKeyView>({}, false);
    else
        App::dialog->showPanel<ItemInfoView>({shownItem->id}, false);
}
