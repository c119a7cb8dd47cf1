/*
 * Looks up a finance plan, shows it and sends its purchase; entry, kept by init, supplies both the
 * request and the callback run on success.
 */
#include "game/gamefront/event/ItemFinanceBuyView.h"

#include "game/Game.h"

ItemFinanceBuyView::ItemFinanceBuyView() {
    _btnBuy.onClick = [this] {
        App::action->celebration.buyfinance(entry.item, entry.id, {shown, [this] { onBought(); }});
    };
}

void ItemFinanceBuyView::init(const ItemFinanceBuyArgs& args) {
    const auto plan = App::db->get<ItemFinanceVO>(args.item);
    // An unknown plan leaves entry untouched and the panel unopened.
    if (!plan)
        return;
    entry = args;
    _mcInfo.setDataSource(plan);
    _tfName.setText(plan->name);
    _tfDesc.setText(plan->desc);
    _tfCost.setText(toText(orZero(plan->value)));
    open();
}

void ItemFinanceBuyView::onBought() {
    App::dialog->alert("购买成功，可以在行囊中查看。");
    entry.callback();
    close();
}
