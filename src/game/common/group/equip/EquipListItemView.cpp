/*
 * Fills the row of an owned piece with its cell, its wearer and its values. The values are either
 * one main attribute with a description or a list of special ones. For a piece that expires, a
 * countdown rewrites the time left; it stops when the row is off the stage and starts again when
 * the row returns.
 */
#include "game/common/group/equip/EquipListItemView.h"

#include "core/utils/Levels.h"
#include "core/utils/Text.h"
#include "core/utils/TimeUtils.h"
#include "db/DataBase.h"

EquipListItemView::EquipListItemView() {
    _mcItem._tfName.setVisible(false);
    _tfTime.setVisible(false);
}

void EquipListItemView::setDataSource(const EquipRow& row) {
    // Stored first, because showValues and countDown read it.
    shownRow = row;
    const auto equip = App::db->get<EquipVO>(row.item);
    _tfName.setText(equip ? equip->name : QString());
    _mcItem.setDataSource(row.id);
    _tfHeroUse.setText(row.heroName);
    _mcUse.setVisible(!row.heroName.isEmpty());
    showValues(equip);

    const bool expires = equip && equip->timeout > 0;
    // Set before countDown, which gives up on a hidden label.
    _tfTime.setVisible(expires);
    _tfDesc.setY(expires ? 65 : 78);
    _mcAttrs.setRowSpace(expires ? -8 : 0);
    countDown();
}

void EquipListItemView::showValues(const Ref<EquipVO>& equip) {
    const auto main = Equips::mainAttributeOf(equip);
    for (Node* part : std::initializer_list<Node*>{&_mcIcon, &_tfAtt, &_tfDesc})
        part->setVisible(bool(main));
    _mcAttrs.setRows(Equips::specialsOf(equip, shownRow.amount));
    if (main) {
        _mcIcon.setSkin(main->getIcon());
        _tfAtt.setNumber(Utils::countEquipAttr(equip, shownRow.amount));
        _tfDesc.setText(Utils::getMaxLengthText(equip->desc, 48));
    }
}

void EquipListItemView::countDown() {
    // Returning the time left keeps the countdown going; returning nothing ends it.
    countdown("countdown", [this]() -> std::optional<double> {
        if (!_tfTime.visible() || !App::db->passport)
            return {};
        // The stored expiry is multiplied by 1000 to match the client's clock. An expiry of 0
        // reads as not yet worn.
        const double expiry = numberIn(App::db->passport->equiptimeout, shownRow.id) * 1000;
        const double left = expiry - TimeUtils::getClientTime();
        _tfTime.setText(expiry <= 0 ? "尚未装备" : left < 0 ? "已过期" : TimeUtils::getCountdownTimeToString(left));
        if (expiry > 0 && left >= 0 && stage())
            return left;
        return {};
    });
}

void EquipListItemView::addedToStage() {
    countDown();
}
