/*
 * Lets the player set a quantity of one good, shows the cost and sends the purchase. The buttons
 * and the typed number all go through recount, which keeps the number within what the gold buys.
 */
#include "game/gamefront/shop/ItemBuyView.h"

#include "game/Game.h"
#include "game/gamefront/shop/ShopRules.h"

ItemBuyView::ItemBuyView() {
    _btnLess.onClick = [this] { recount(-1); };
    _btnAdd.onClick = [this] { recount(+1); };
    _tfNum.onChange = [this] { recount(0); };
    _btnBuy.onClick = [this] { onBtnBuy(); };
}

void ItemBuyView::init(const ItemBuyArgs& args) {
    if (!args.good || !args.good->item)
        return;
    good = args.good;
    // A price of the good's own wins; otherwise its value is taken with the VIP discount. recount
    // needs this set first.
    unitPrice = isNonZero(good->price) ? good->price : ShopRules::discountedPrice(*good);
    _tfInfo.setText("输入您购买 " + good->item->name + "的数量");
    _tfNum.setText("1");
    recount(0);
    open();
}

void ItemBuyView::recount(int step) {
    // A step of 0 only checks the typed text again. At a price of 30 with 100 gold, 5 becomes 3
    // and the cost 90.
    const double wanted = double(toInt(_tfNum.text())) + step;
    const int quantity = ShopRules::affordableQuantity(wanted, unitPrice, App::db->passport->m2);
    _tfNum.setText(toText(quantity));
    _tfCost.setText(toText(quantity * unitPrice));
}

void ItemBuyView::onBtnBuy() {
    const int quantity = toInt(_tfNum.text());
    App::action->item.shop(good->id, quantity,
                           {shown, [=, this] {
                                App::dialog->alert("您购买了" + good->item->name + ",数量为" + toText(quantity));
                                close();
                            }});
}
