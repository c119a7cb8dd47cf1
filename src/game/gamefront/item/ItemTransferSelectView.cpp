/*
 * Lists every transfer pill with the amount in the bag, and hands the chosen pill's id to the
 * callback.
 */
#include "game/gamefront/item/ItemTransferSelectView.h"

#include "game/Game.h"
#include "game/common/Belongings.h"

ItemTransferSelectView::ItemTransferSelectView() {
    _mcList.onRender([](PillChoiceUI& cell, const Ref<ItemTransferVO>& pill) {
        cell._mcPic.setSkin(pill->getIcon());
        cell._tfName.setText(pill->name);
        cell._tfDesc.setText(pill->desc);
        cell._tfAmount.setNumber(amountInBag(pill->id));
    });
    _btnOk.onClick = [this] {
        // With nothing selected the popup just closes, and the callback does not run.
        if (const auto pill = _mcList.selectedRow())
            callback(pill->id);
        close();
    };
}

void ItemTransferSelectView::init(const ItemTransferSelectArgs& args) {
    callback = args.callback;
    _mcList.setRows(App::db->itemtransfer);
    // Looked up in the list's own rows, so they must be set first.
    _mcList.setSelectedIndex(_mcList.rows().indexOf(App::db->get<ItemTransferVO>(args.selectItem)));
    open();
}
