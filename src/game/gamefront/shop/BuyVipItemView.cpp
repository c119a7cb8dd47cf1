/*
 * Lists the goods of the selected tab and sells them in one of two ways. Limited goods are bought
 * singly and directly from the row; others go through a popup. onRender picks price, note and
 * button state by the same distinction, and a change of the shop times redraws the rows.
 */
#include "game/gamefront/shop/BuyVipItemView.h"

#include "game/Game.h"
#include "game/common/Belongings.h"
#include "game/common/Guidance.h"
#include "game/common/group/Looks.h"
#include "game/gamefront/shop/ShopRules.h"
#include "utils/ComponentUtils.h"

namespace {
constexpr int firstDiscountVip = 3;
}

BuyVipItemView::BuyVipItemView() {
    _mcPage.bind(_mcList);
    _mcTab.onSelect = [this](int) {
        _mcList.scrollTo(0);
        showGoods();
    };
    _mcList.onRender([this](ShopRowUI& cell, const Ref<ShopVO>& good) { onRender(cell, good); });
    _btnCharge.onClick = [] { ComponentUtils::showCharge(); };
}

void BuyVipItemView::init(const BuyVipItemArgs& args) {
    // The index is reduced to the two tabs: 0 stays 0, and anything else selects 1.
    _mcTab.reselect(args.selectedIndex ? 1 : 0);
    listen(PassportEvent::SHOPTIMES_UPDATE, [this] { _mcList.refresh(); });
    open();
    Guidance::initTask(*this);
}

void BuyVipItemView::showGoods() {
    _mcList.setRows(ShopRules::goodsOnSale(_mcTab.selectedIndex() == 1));
    _mcPage.rewind();
}

void BuyVipItemView::onRender(ShopRowUI& cell, const Ref<ShopVO>& good) {
    ShopListItemView& row = cell._mcInfo;
    const bool limited = ShopRules::isLimited(*good);
    // The VIP discount starts at level 3 and leaves out limited goods, which have a reduced price
    // of their own.
    const bool discounted = !limited && App::db->passport->vip >= firstDiscountVip;
    const auto [canBuy, note] = limited ? ShopRules::availabilityOf(*good) : ShopRules::Availability{true};

    row._mcItem.setDataSource(good->item);
    row._tfName.setText(good->item->name);
    row._tfDesc.setVisible(false);
    row._tfCostName.setText(limited || discounted ? "现价:" : "价格:");
    row._tfCost.setNumber(discounted ? ShopRules::discountedPrice(*good) : good->value);
    // The price before reduction. A limited good with value 80 and price 100 shows 80 against 100;
    // a discounted one shows its value here. Without a reduction the number is unset.
    row.setOriginalCost(limited ? good->price : discounted ? good->value : unsetNumber);
    row.closeUpPrices();
    row._tfOnly.setText(note);
    row._tfOnly.setColour(canBuy ? theme::jade : theme::red);
    cell._yinzhang.setSkin(limited ? QString() : Looks::iconOf(playerVip()));
    cell._btnUse.setDisabled(!canBuy);
    // The button is passed along so that onBtnBuy can disable the very one that was pressed.
    cell._btnUse.onClick = [this, &cell, good] { onBtnBuy(cell._btnUse, good); };
}

void BuyVipItemView::onBtnBuy(Button& button, const Ref<ShopVO>& good) {
    if (!ShopRules::isLimited(*good))
        return App::dialog->showPanel<ItemBuyView>({good}, false);
    // Goods with a buycd have their button disabled before the request goes out. The redraw after
    // either answer sets its state again.
    button.setDisabled(good->buycd > 0);
    // Success fetches the goods anew, while an error only redraws the present rows and shows the
    // message.
    App::action->item.shop(good->id, 1, {shown, [this] { showGoods(); }},
                           {shown, [this](const Ref<ErrorCodeVO>& error) {
                                _mcList.refresh();
                                App::dialog->alert(ComponentUtils::getErrorMessage(error->id));
                            }});
}
