/*
 * Shows a gift pack's name, description and parameters, and stays unopened when the id gives no
 * ItemDispatchVO.
 */
#include "game/gamefront/item/ItemIncludeView.h"

#include "db/DataBase.h"

void ItemIncludeView::init(const ItemArgs& args) {
    const auto pack = App::db->get<ItemDispatchVO>(args.id);
    if (!pack)
        return;
    _mcInfo.setDataSource(pack);
    _mcInfo._tfName.setVisible(false);
    _tfName.setText(pack->name);
    _tfDesc.setText(pack->desc);
    _mcList.setRows(pack->parameters);
    open();
}
