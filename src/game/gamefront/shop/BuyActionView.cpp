/*
 * Offers the next purchase of action points with its price. init fetches the offer anew on each
 * opening, and the button buys it, or merely closes the popup when there is none.
 */
#include "game/gamefront/shop/BuyActionView.h"

#include "game/Game.h"
#include "game/common/Belongings.h"
#include "game/gamefront/shop/ShopRules.h"

BuyActionView::BuyActionView() {
    _btnBuy.onClick = [this] {
        if (offer)
            App::action->player.buyaction(offer->id, {shown, [this] { close(); }});
        else
            close();
    };
}

void BuyActionView::init() {
    const auto vip = playerVip();
    offer = ShopRules::nextActionOffer();
    _tfCost.setText(toText(offer ? orZero(offer->m2) : 0));
    _tfAction.setText(toText(offer ? orZero(offer->action) : 0));
    // Without an offer, the text tells a VIP level that has no purchases from one whose purchases
    // are used up.
    if (offer)
        _tfInfo.setText("您当前为VIP" + vip->uuid + "\n是否花费元宝补充行动力？");
    else if (!vip || vip->action.empty())
        _tfInfo.setText("当前VIP等级不可购买补充行动力。\n请使用道具恢复或在活动中领取。");
    else
        _tfInfo.setText("本日您已经不可补充行动力。\n请使用道具恢复或在活动中领取。");
    open();
}
