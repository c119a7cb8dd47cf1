/*
 * Turns the inherited equipment list into a chooser: every row gets a button that fits its piece
 * into the slot. A completed fitting runs the slot's callback and then closes the dialog.
 */
#include "game/gamefront/equip/EquipListAddView.h"

#include "game/Game.h"
#include "game/common/Guidance.h"

void EquipListAddView::init(const EquipSlotArgs& args) {
    // Must come first, since initEquipList reads the slot's type index and current piece.
    slot = args;
    initEquipList(SortOrder::Descending);
    open();
    Guidance::initTask(*this);
}

void EquipListAddView::onItemRender(EquipRowUI& cell, const EquipRow& row) {
    EquipListView::onItemRender(cell, row);
    cell._btnUse.setLabel(slot.equipId.isEmpty() ? "装备" : "替换");
    cell._btnUse.onClick = [this, key = row.id] { fit(key); };
}

void EquipListAddView::fit(const QString& key) {
    const auto onFitted = [this] {
        slot.callback();
        close();
    };
    App::action->equip.ship(key, slot.heroId, {shown, onFitted});
}
