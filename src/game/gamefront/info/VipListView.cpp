/*
 * Shows the progress to the next VIP level and, below it, a page for one level with its privileges
 * and pack. onShowVip draws the progress from the passport; onShowVipDesc draws the page of
 * showVip and has onShowListItem draw the goods from showVipItem on. Both paging methods take a
 * step, and a step of 0 redraws in place.
 */
#include "game/gamefront/info/VipListView.h"

#include "core/utils/Progress.h"
#include "game/Game.h"
#include "game/common/Belongings.h"
#include "utils/ComponentUtils.h"

#include <cmath>

namespace {

constexpr int goodsInView = 3;

int ownLevel() {
    return toInt(App::db->passport->vip);
}

/// Charges are kept in ingots and shown as money.
QString asMoney(double ingots) {
    const auto agent = App::db->agent;
    // A missing agent or a rate of zero counts as 1, which also avoids dividing by zero. The
    // result is rounded down: 99 ingots at a rate of 10 show as 9.
    const double rate = agent && agent->agentinfo ? agent->agentinfo->tokenrate : 1;
    return toText(std::floor(orZero(ingots) / (isNonZero(rate) ? rate : 1)));
}

Ref<VipVO> firstChargedRow() {
    for (const auto& row : App::db->vip)
        if (row->m2 > 0)
            return row;
    // If no row asks for a charge the last one stands in, so the table must not be empty.
    return App::db->vip.back();
}

} // namespace

VipListView::VipListView() {
    _btnCharge.onClick = [] { ComponentUtils::showCharge(); };
    _btnLeft.onClick = [this] { onShowVipDesc(-1); };
    _btnRight.onClick = [this] { onShowVipDesc(1); };
    _btnItemLeft.onClick = [this] { onShowListItem(-1); };
    _btnItemRight.onClick = [this] { onShowListItem(1); };
    _btnBuy.onClick = [this] { onBuyVipShopItem(); };
}

void VipListView::init() {
    App::dialog->closeAll();
    onShowVip();
    // Must be set before onShowVipDesc, which draws whatever level showVip names.
    showVip = ownLevel();
    onShowVipDesc(0);
    listen(PassportEvent::M3_UPDATE, [this] { onShowVip(); });
    open();
    const auto& info = App::db->server->serverinfo;
    // Shown unless the server info says 1; missing info leaves the button in place.
    _btnCharge.setVisible(!info || info->chargedisable != 1);
}

void VipListView::onShowVip() {
    const double charged = orZero(App::db->passport->m3), level = orZero(App::db->passport->level);
    const auto next = vipAt(ownLevel() + 1);
    // A next level with a charge threshold is reached by charging, one without by player level,
    // and no next level means the top. Exactly one of the three hints shows.
    const bool byCharge = next && next->m2 > 0;
    _tfVipLv.setNumber(ownLevel());
    _mcHint1.setVisible(next && !byCharge);
    _mcHint2.setVisible(byCharge);
    _mcHint3.setVisible(!next);
    if (!next) {
        _mcExp.setValue(1);
        _tfExp.setText("max");
    } else if (byCharge) {
        // byCharge guarantees a threshold above 0 to divide by. With 300 of 1000 charged the bar
        // stands at 0.3 and the hint asks for the other 700.
        _mcExp.setValue(charged / next->m2);
        _tfExp.setText(asMoney(charged) + u'/' + asMoney(next->m2));
        _mcHint2._tfNeedM3.setText(asMoney(next->m2 - charged));
        _mcHint2._tfLv.setText(next->uuid);
    } else {
        // While levels still come by playing, the hint also names what charging would take to
        // reach the first charged level directly.
        const auto shortcut = firstChargedRow();
        _mcExp.setValue(level / next->level);
        _tfExp.setText("Lv." + toText(level) + "/Lv." + toText(next->level));
        _mcHint1._tfNeedLv.setText(toText(next->level));
        _mcHint1._tfLv1.setText(next->uuid);
        _mcHint1._tfNeedM3.setText(asMoney(shortcut->m2 - charged));
        _mcHint1._tfLv2.setText(shortcut->uuid);
    }
}

Ref<ShopVO> VipListView::pack() const {
    // The level's row is used unchecked, so showVip must stay within the table; the arrows'
    // visibility in onShowVipDesc keeps it there.
    return vipAt(showVip)->shop;
}

void VipListView::onShowVipDesc(int step) {
    showVip += step;
    _tfLv.setNumber(showVip);
    // Paging back stops at 1, so page 0 appears only to a player who opens the panel at VIP 0.
    _btnLeft.setVisible(showVip > 1);
    _btnRight.setVisible(showVip < App::db->vip.size() - 1);
    // The arrows' dots ask about the levels on their own side, up to the player's. At VIP 5 on
    // page 3 the left asks about 1 to 2, the right about 4 to 5.
    _mcLeftBg.setVisible(Utils::isBuyVipItem(1, std::min(ownLevel(), showVip - 1)));
    _mcRightBg.setVisible(Utils::isBuyVipItem(showVip + 1, ownLevel()));
    _mcItem.setDataSource(showVip);
    _mcPanel.scrollTo(0, 0);
    // Each page starts at its first item, since the position on the last page means nothing for
    // this pack.
    showVipItem = 0;
    onShowListItem(0);

    const auto goods = pack();
    _mcOffer.setVisible(bool(goods));
    if (!goods)
        return;
    const bool reached = showVip <= ownLevel();
    const bool bought = reached && valueIn(App::db->passport->shoptimes, goods->id).truthy();
    // Comes before the red line, whose width is measured from these digits.
    _tfPrice.setNumber(goods->price);
    // The line strikes the icon and the old price, whatever its length.
    _redline.setWidth(_tfPrice.x() + _tfPrice.positions().back() * _tfPrice.scaleX() + 6 - _redline.x());
    _tfValue.setNumber(goods->value);
    // A level not yet reached offers charging, even if the pack is listed as bought.
    _tfBuy.setSkin(!reached ? "png.dialog.txt.充值1" : bought ? "png.dialog.txt.已购买" : "png.dialog.txt.购买1");
    // The picture for what is bought is a stamp, which needs more room than a word.
    _tfBuy.setScale(bought ? 1.7 : 1);
    _tfBuy.setDisabled(bought);
    _btnBuy.setDisabled(bought);
}

void VipListView::onShowListItem(int step) {
    const auto box = pack() ? pack()->item.as<ItemDispatchVO>() : nullptr;
    const auto contents = box ? box->parameters : Records<ItemDispatchParamVO>();
    // The last start that still fills the view: 5 goods give 2, while 3 or fewer give 0 and hide
    // both arrows.
    const int lastStart = std::max(0, contents.size() - goodsInView);
    showVipItem = std::clamp(showVipItem + step, 0, lastStart);
    const auto first = contents.begin() + showVipItem;
    _mcVipItem.setRows(std::vector(first, first + std::min(goodsInView, contents.size())));
    _btnItemLeft.setVisible(showVipItem > 0);
    _btnItemRight.setVisible(showVipItem < lastStart);
}

void VipListView::onBuyVipShopItem() {
    // Above the player's level the same button leads to charging instead of buying.
    if (showVip > ownLevel())
        return ComponentUtils::showCharge();
    // After the purchase a step of 0 redraws the page, which reads the purchase count anew.
    App::action->item.shop(pack()->id, 1, {shown, [this] { onShowVipDesc(0); }});
}
