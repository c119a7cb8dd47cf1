/*
 * Lists the equipment that fits the slot, whose index gives the type's id: index 2 looks up
 * "equiptype_2". Subclasses set the slot before they call initEquipList, and extend onItemRender
 * to add to a row.
 */
#include "game/gamefront/equip/EquipListView.h"

#include "core/utils/Holdings.h"
#include "game/Game.h"
#include "game/common/CardList.h"
#include "game/common/Guidance.h"

EquipListView::EquipListView() {
    _mcPage.bind(_mcItem);
    _mcItem.onRender([this](EquipRowUI& cell, const EquipRow& row) { onItemRender(cell, row); });
}

void EquipListView::initEquipList(SortOrder sort, const Texts& sortRole) {
    const QString typeId = "equiptype_" + QString::number(slot.selectedIndex);
    const auto type = App::db->getDataById(typeId);
    // A new sort or filter choice comes back through this callback, which runs the whole method
    // again with the chosen values.
    showCards(*this, Utils::findEquips(typeId, slot.equipId), sort, sortRole, type ? type->name : QString(),
              {shown, [this](SortOrder chosen, const Texts& leftOut) { initEquipList(chosen, leftOut); }});
    const bool empty = _mcItem.count() == 0;
    Guidance::showTip(slot.equipId.isEmpty() ? TipEnum::EQUIP_NO_EQUIP() : TipEnum::EQUIP_NO_OTHEREQUIP(), empty,
                      *this);
}

void EquipListView::onItemRender(EquipRowUI& cell, const EquipRow& row) {
    cell._mcInfo.setDataSource(row);
}
