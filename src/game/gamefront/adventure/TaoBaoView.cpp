/*
 * Shows the offers held in the passport, the time until they change and the player's refresh
 * tokens. TAOBAO_UPDATE redraws the offers and restarts the countdown, while tokens are counted on
 * opening and again after a refresh paid with one. Buying and refreshing only send requests; new
 * offers are drawn when that event comes.
 */
#include "game/gamefront/adventure/TaoBaoView.h"

#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/Belongings.h"
#include "game/common/Contests.h"
#include "game/common/Guidance.h"
#include "game/common/group/Looks.h"

namespace {

void showOffer(TaoBaoOfferUI& cell, const Ref<ZitemVO>& slot) {
    // The slot holds only the offer's id, and the goods and price come from the table. A slot
    // without a matching offer hides its content.
    const auto offer = App::db->get<TaobaoVO>(slot->item);
    cell._mcOffer.setVisible(bool(offer));
    if (!offer)
        return;
    // The stock counts from 1, because a 0 would delete the slot.
    const bool soldOut = orZero(slot->amount) <= 1;
    const bool forCopper = offer->cost == AttrUseEnum::M1();
    cell._mcInfo.setDataSource(ItemEntry{offer->item, offer->amount});
    cell._mcInfo._mcSold.setVisible(soldOut);
    cell._tfNumber.setNumber(offer->amount);
    cell._tfCost.setNumber(offer->value);
    cell._mcM1.setVisible(forCopper);
    cell._mcM2.setVisible(!forCopper);
    cell._btnBuy.setDisabled(soldOut);
    // The purchase names the slot, not the offer in it.
    cell._btnBuy.onClick = [id = slot->id] { App::action->taobao.buy(id); };
}

} // namespace

TaoBaoView::TaoBaoView() {
    _mcIcon.setSkin(Looks::figureOf("hero_23"));
    _mcItems.onRender(showOffer);
    _btnRefresh.onClick = [this] { onBtnRefresh(); };
}

void TaoBaoView::init() {
    listen(PassportEvent::TAOBAO_UPDATE, [this] { showOffers(); });
    open();
    showTokens();
    showOffers();
}

void TaoBaoView::showOffers() {
    _mcItems.setRows(App::db->passport->taobaoList());
    tick();
    Guidance::initTask(*this);
}

void TaoBaoView::showTokens() {
    const auto token = PropTypeEnum::TAOBAOENFORCE();
    // onBtnRefresh() decides by this stored count, so it has to be taken again after a token is
    // spent.
    tokens = toInt(amountInBag(token->id));
    _tfTokenName.setText("拥有『" + token->name + "』数量：");
    _tfRefreshAmount.setText(toText(tokens));
}

void TaoBaoView::tick() {
    countdown("countdown", [this]() -> std::optional<double> {
        // The refresh time is read anew at each step, so a changed time is picked up.
        const double until = Contests::secondsUntil(App::db->passport->taobaorefreshtime);
        // A time already past shows as 0, not as a negative number. The value returned below is
        // not clamped and is in milliseconds: 90 seconds give 90,000.
        _tfTime.setText(TimeUtils::toTimeString(std::max(toInt(until), 0)) + "后刷新商品");
        return until * 1000;
    });
}

void TaoBaoView::onBtnRefresh() {
    // A token is spent without asking; only a refresh paid in 元宝 needs a confirmation.
    if (tokens > 0)
        App::action->taobao.enforce({shown, [this] { showTokens(); }});
    else
        App::dialog->confirm("您需要花费20元宝来进行本次物品刷新，是否继续吗?",
                             {shown, [] { App::action->taobao.enforce(); }});
}
