#include "game/gamefront/equip/EquipListView.h"

#include "core/utils/Holdings.h"
#include "core/utils/ListSort.h"
#include "game/Game.h"
#include "game/common/GradeFilter.h"
#include "game/common/Guidance.h"
#include "routes/item.h"

EquipListView::EquipListView() {
    _mcPage.bind(_mcItem);
    _mcItem.onRender([this](EquipRowUI& cell, const EquipRow& row) { onItemRender(cell, row); });
    _btnSelect.onClick = [this] { openFilter(); };
}

void EquipListView::initEquipList(SortOrder sort, const Texts& sortRole) {
    _mcItem.setRows(withoutGrades(Utils::findEquips(typeId(), slot.equipId), sortRole));
    Utils::bindListSort(_mcItem, _btnPiace, _clipPiace, sort);
    _mcPage.rewind();
    const bool empty = _mcItem.count() == 0;
    _btnSelect.setVisible(!empty);
    Guidance::showTip(slot.equipId.isEmpty() ? TipEnum::EQUIP_NO_EQUIP() : TipEnum::EQUIP_NO_OTHEREQUIP(), empty,
                      *this);
}

void EquipListView::onItemRender(EquipRowUI& cell, const EquipRow& row) {
    cell._mcInfo.setDataSource(row);
}

void EquipListView::openFilter() {
    App::dialog->showPanel<SortItemView>(
        {.name = App::db->getDataById(typeId())->name,
         .order = Utils::sortOrderOf(_clipPiace),
         .qualNames = gradesOf(Utils::findEquips(typeId(), slot.equipId)),
         .callback = {shown, [this](SortOrder sort, const Texts& leftOut) { initEquipList(sort, leftOut); }}},
        false);
}
