/*
 * Fills the card from whatever record the id resolves to, and opens only when there is one.
 */
#include "game/gamefront/item/ItemInfoView.h"

#include "db/DataBase.h"
#include "game/common/group/Looks.h"

void ItemInfoView::init(const ItemArgs& args) {
    const auto record = App::db->getDataById(args.id);
    if (!record)
        return;
    _mcInfo.setDataSource(record);
    _mcInfo._tfName.setVisible(false);
    _tfName.setText(record->name);
    _tfDesc.setText(Looks::descOf(record));
    open();
}
