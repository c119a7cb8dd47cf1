/*
 * Shows the charge offers with prices in the channel's money, the charge still needed for the next
 * VIP level and a mark for month cards. The constructor wires the handlers and init fills the
 * view, unless the server has charging closed. Passport events later redraw the VIP part, offers
 * included, or the month mark.
 */
#include "game/gamefront/shop/ChargeM2View.h"

#include "core/utils/EventRules.h"
#include "game/Game.h"
#include "game/common/Guidance.h"
#include "routes/info.h"

#include <cmath>

namespace {
enum Charging { Hinted = 1, Closed = 2 };
}

ChargeM2View::ChargeM2View() {
    _mcVip.onClick = [] { App::dialog->showPanel<VipListView>(); };
    _btnTicket.onClick = [] { App::dialog->showPanel<MonthSticketView>(); };
    _mcList.onRender([this](ChargeOfferUI& cell, const Ref<ItemChargeVO>& offer) { onRender(cell, *offer); });
    _mcList.onTap([] { ShopRules::onOfferTapped(); });
}

void ChargeM2View::init(const ChargeM2Args& args) {
    const int charging = Value(App::db->server)["serverinfo"]["chargedisable"].toInt();
    // With Closed the player gets only an alert and the view never opens. Hinted opens it with a
    // tip in place of the offers.
    if (charging == Closed)
        return App::dialog->alert("本服务器充值功能未开放。");
    _mcTitle.setSkin(args.shortage ? "png.dialog.txt.军饷告急" : "png.dialog.txt.充值横幅");
    // Must come before showVipLines, which prints amounts with the rate, token and exchange that
    // this reads.
    money.update();
    showVipLines();
    showMonthDot();
    _mcList.setVisible(charging != Hinted);
    Guidance::showTip(TipEnum::CHARGE_NO_M3(), charging == Hinted, *this);
    listen(PassportEvent::M3_UPDATE, [this] { showVipLines(); });
    listen({PassportEvent::MONTHLYCHARGE_UPDATE, PassportEvent::MONTHLYDRAW_UPDATE}, [this] { showMonthDot(); });
    open();
    App::dialog->closeAllPopup();
}

void ChargeM2View::showVipLines() {
    const PassportVO& player = *App::db->passport;
    const double charged = orZero(player.m3);
    // Finds the first level that asks for more than has been charged, so the levels must run from
    // low to high. At 120 charged and a next level of 500, a rate of 1 gives 380 still to charge.
    const auto next = std::ranges::find_if(App::db->vip, [&](const auto& level) { return level->m2 > charged; });
    if (next == App::db->vip.end())
        _tfVipInfo.setText("您已经是最高级 VIP");
    else
        _tfVipInfo.setText("您现在是 VIP" + toText(orZero(player.vip)) + "，再充 " +
                           toText(std::floor(((*next)->m2 - charged) * money.rate)) + money.token + " 可享受 " +
                           (*next)->name + " 特权。");
    _tfVip.setNumber(player.vip);
    _tfInfo.setText(money.priceText(1) + " = " + toText(money.exchange) + " ");
    _mcList.setRows(ShopRules::chargeOffers());
}

void ChargeM2View::showMonthDot() {
    _mcMonthTip.setVisible(Utils::isMonthAvailable());
}

void ChargeM2View::onRender(ChargeOfferUI& cell, const ItemChargeVO& offer) const {
    // An offer counts as a first purchase until its id is among the passport's m3items. With price
    // 6, exchange 10 and add 5, a first purchase promises 65 extra and a later one 5, while the
    // name reads 60 in both cases.
    const bool first = !App::db->passport->m3items.contains(offer.id);
    const double gold = orZero(offer.price) * money.exchange, bonus = orZero(offer.add);
    cell._firsticon.setSkin(first ? "png.index.btn.首充加倍返" : "png.index.btn.充值");
    const QRectF badge = first ? cell.ribbon : cell.medallion;
    cell._firsticon.setPos(badge.x(), badge.y());
    cell._firsticon.setSize(badge.width(), badge.height());
    cell._mcIngot.setVisible(first);
    cell._tfDesc.setText(first ? "首充额外赠送" + toText(gold + bonus, 2) + "元宝(限购一次)"
                               : "额外赠送" + toText(bonus) + "元宝");
    cell._tfPrice.setText(money.priceText(offer.price));
    cell._tfName.setText(toText(gold, 2) + "元宝");
}
