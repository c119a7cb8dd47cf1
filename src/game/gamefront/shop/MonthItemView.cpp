/*
 * Draws one month card in one of three states: on offer with a price, active with a claim open
 * today, or active and already claimed. The state comes from claimsLeft and today's draw record,
 * and it also decides what the button does.
 */
#include "game/gamefront/shop/MonthItemView.h"

#include "game/Game.h"

#include <cmath>

void MonthItemView::setDataSource(const Ref<ItemChargeMonthlyVO>& card) {
    setVisible(bool(card));
    if (!card)
        return;
    CheckedList<ItemEntry> goods;
    for (const Value& entry : card->shop)
        goods.push_back(ItemEntry::from(entry));
    _mcList.setRows(goods);
    const double daily = orZero(Value(card->rewards.value(0))["value"].toNumber());
    _tfTotal.setNumber(daily * card->duration);

    const double left = ShopRules::claimsLeft(*card);
    // NaN from claimsLeft means the card is not active, so it must be tested before left is shown
    // as a number.
    const bool active = !std::isnan(left), claimed = active && hasKey(App::db->passport->monthlydraw, card->id);
    _btnGet.setVisible(!claimed);
    _mcTxt1.setVisible(active && !claimed);
    _mcTxt2.setVisible(!active);
    _mcGet.setVisible(claimed);
    _mcIcon.setVisible(active);
    _tfAmount.setText(active ? toText(daily) : QString());
    _tfLeft.setText(active ? "还可领取 " + toText(left) + " 次" : QString());

    money.update();
    // Cleared first, so that an active card, or one without an offer, shows no price.
    _tfPrice.setText({});
    for (const auto& offer : ShopRules::chargeOffers())
        if (!active && offer->monthcard == card)
            _tfPrice.setText(money.priceText(offer->price));
    _btnGet.onClick = [=] { active ? App::action->player.monthlycharge(card->id) : ShopRules::onOfferTapped(); };
}
