/*
 * Resolves an entry to its record, and draws a record with its border and marks. showRecord leaves
 * the amount alone and hides the piece and sold marks, so callers must set those marks after it.
 */
#include "game/common/group/item/ItemCell.h"

#include "db/DataBase.h"
#include "game/common/group/Looks.h"

Ref<VOBase> ItemEntry::record() const {
    return item.isText() ? App::db->getDataById(item.text()) : item.as<VOBase>();
}

bool ItemEntry::soldOut() const {
    const auto goods = record().as<ItemFinanceVO>();
    // Purchases are kept by goods and event: goods "a" in event "b" are looked up as "a:b".
    // Without a player nothing is sold out.
    return goods && App::db->passport && App::db->passport->celebrations.contains(goods->id + ":" + id);
}

void ItemCell::showEmpty() {
    showRecord({}, {});
    _tfAmount.setText({});
}

void ItemCell::showRecord(const Ref<VOBase>& record, const Ref<QualityVO>& grade) {
    const bool isSoul = bool(record.as<ItemSoulVO>());
    _tfName.setText(record ? record->name : QString());
    _tfName.setPlate(record ? cell::namePlate : "");
    // The mark takes the plate's left end.
    _tfName.setAlign(isSoul ? Align::Right : Align::Center);
    // A soul borrows its hero's picture: uuid "12" shows the icon of "hero_12".
    _mcPic.setSkin(Looks::iconOf(isSoul ? App::db->getDataById("hero_" + record->uuid) : record));
    _mcBorder.setSkin(Looks::borderOf(grade));
    _mcSoul.setVisible(isSoul);
    _mcPiece.setVisible(false);
    _mcSold.setVisible(false);
}

void ItemCell::writeAmount(double amount) {
    _tfAmount.setText(std::isnan(amount) ? QString() : toText(amount));
}
