/*
 * Shows one celebration in one of three layouts: tiers to claim, rewards by place, or a plain row
 * of goods. setDataSource picks the layout from the kind, fills the matching list and empties the
 * other two, then sets the main button. That button comes from wayOf or giftOf, while every tier
 * row has its own button that claims, leads to a shop or waits. The rows and claims read the
 * stored celebration and kind, so these are set before any list is filled.
 */
#include "game/gamefront/event/EventItemView.h"

#include "core/utils/EventRules.h"
#include "game/Game.h"
#include "game/common/Claim.h"
#include "routes/battle.h"
#include "routes/event.h"
#include "routes/rank.h"
#include "routes/shop.h"

using namespace CelebrationRules;

namespace {

// Gives every claim button the same picture and tone, so that only the request differs.
Offer claiming(std::function<void()> send) {
    return {"png.dialog.txt.领取奖励", Tone::Green, std::move(send)};
}

/// For the kinds that only lead to another screen.
std::optional<Offer> wayOf(const QString& kind) {
    if (kind == u"war")
        return Offer::goTo<BattleListView>();
    // A player who already has the monthly card falls through to no way at all, and giftOf then
    // offers the claim.
    if (kind == u"monthlycard" && !Utils::isMontherPlayer())
        return Offer::goTo<MonthSticketView>();
    if (kind == u"supplyrank")
        return Offer::goTo<ChargeRankView>({0});
    if (kind == u"consumerank")
        return Offer::goTo<ChargeRankView>({1});
    if (kind == u"supplygift")
        return Offer::goTo<ChargeM2View>();
    return {};
}

/// For the kinds that are claimed once.
std::optional<Offer> giftOf(const QString& kind, const QString& id) {
    if (kind == u"compensate")
        return claiming([id] { App::action->celebration.compensate(id); });
    if (kind == u"monthlycard")
        return claiming([id] { App::action->celebration.monthlycard(id); });
    if (kind == u"testsupply")
        return claiming([id] { App::action->celebration.testsupply(id); });
    return {};
}

void drawTierReward(TierRewardUI& cell, const ItemEntry& reward) {
    // Only the item is handed over, without its amount. The inner cell works out the name, which
    // is copied to the outer label after the inner one is hidden.
    cell._mcInfo.setDataSource(ItemEntry{reward.item});
    cell._mcInfo._tfName.setVisible(false);
    cell._tfName.setText(cell._mcInfo._tfName.text());
    cell._tfReward.setText(u'X' + toText(orZero(reward.value)));
}

void drawPlace(EventPlaceUI& row, const Tier& tier, int index) {
    // Places are numbered from 1, rows from 0; the place comes from the row's position, not from
    // the tier's weight.
    row._mcRank.setSkin("png.dialog.icon.rank." + toText(index + 1));
    row._mcItems.setRows(tier.rewards);
}

} // namespace

EventItemView::EventItemView() {
    _mcItem.onTap([this](const ItemEntry& entry) { buyFinance(entry); });
    _mcRewardList.onRender([this](EventTierUI& row, const Tier& tier, int index) { drawTier(row, tier, index); });
    _mcRankList.onRender(drawPlace);
}

void EventItemView::setDataSource(const Ref<CelebrationVO>& record) {
    // Without a record the pane keeps what it showed.
    if (!record)
        return;
    celebration = record;
    kind = kindOf(*record);
    const bool tiered = isTiered(*record), placed = kind == u"dashbroad";

    divideAt(tiered ? aboveTiers : placed ? abovePlaces : aboveCells);
    _tfName.setText(record->name);
    _tfDesc.setText(descriptionOf(record));
    _tfDesc.scrollBar().jumpTo(0);
    _tfTip.setText(kind == u"finance" ? "点击图标购买对应产品" : "");
    // Lists that don't belong to the layout get no rows, which clears what an earlier celebration
    // left in them.
    _mcItem.setRows(tiered || placed ? CheckedList<ItemEntry>() : goodsOf(*record));
    _mcRewardList.setRows(tiered ? tiersOf(*record) : CheckedList<Tier>());
    _mcRankList.setRows(placed ? tiersOf(*record) : CheckedList<Tier>());
    // A scroll position from the previous celebration could lie beyond the new rows.
    for (ListBase* list : std::initializer_list<ListBase*>{&_mcItem, &_mcRewardList, &_mcRankList})
        list->scrollTo(0);
    showButton();
}

// Moves the border between the description and the rewards while the well's lower edge stays put.
// With the well from 100 to 300, a border at 150 makes it start at 158 and be 142 high.
void EventItemView::divideAt(double y) {
    constexpr double gap = 8, margin = 20;
    // Read before the well moves, since its old position and height define the edge to keep.
    const double bottom = _mcWell.y() + _mcWell.height();
    _mcBg.setHeight(y);
    _mcWell.setY(y + gap);
    _mcWell.setHeight(bottom - _mcWell.y());
    // The figure shows only where the upper part is taller than it is; otherwise the description
    // takes the full width.
    _mcChar.setVisible(y > _mcChar.height());
    _tfDesc.setSize((_mcChar.visible() ? _mcChar.x() : _mcBg.width()) - 2 * margin, y - gap - _tfDesc.y());
}

void EventItemView::showButton() {
    const auto way = wayOf(kind);
    // A way to another screen comes before a claim, and a kind with neither hides the button.
    const auto offer = way ? way : giftOf(kind, celebration->id);
    // The refund is the one claim with a condition of its own: something must have been charged
    // before.
    const bool entitled = kind != u"testsupply" || App::db->passport->m3history > 0;
    _btnGo.setVisible(offer.has_value());
    // A button that only leads elsewhere is never disabled; a claim is, once it is complete or
    // when the player isn't entitled to it.
    _btnGo.setDisabled(!way && (!entitled || Utils::isEventComplete(celebration->id)));
    if (offer)
        offer->showOn(_btnGo);
}

void EventItemView::drawTier(EventTierUI& row, const Tier& tier, int index) {
    row._tfDesc.setText(labelOf(*celebration) + u':' + toText(tier.require));
    row._mcInfoList.onRender(drawTierReward);
    row._mcInfoList.setRows(tier.rewards);
    row._mcInfoList.scrollTo(0);

    // Days of login are the one thing that no other screen helps with.
    const bool reached = statOf(celebration) >= tier.require, mustWait = !reached && kind == u"dailylogin";
    showClaim(claimOf(isClaimed(*celebration, tier), !mustWait, Claim::Early), row._btnUse, row._imgPullEnd);
    // With 60 of 100 reached, a consume tier leads to the item shop and a supply tier to charging.
    // A login tier keeps its claim button, although the state passed above says that it can't be
    // claimed yet.
    if (reached || mustWait)
        claiming([this, require = toInt(tier.require), index] { claimTier(require, index); }).showOn(row._btnUse);
    else if (kind == u"consume")
        Offer::goTo<BuyVipItemView>().showOn(row._btnUse);
    else
        Offer::charge([] { App::dialog->showPanel<ChargeM2View>(); }).showOn(row._btnUse);
}

void EventItemView::claimTier(int require, int index) {
    CelebrationAction& server = App::action->celebration;
    // Each daily kind has its own request, and the rest share one. That one scrolls back to the
    // claimed row when it completes, because showing the record again returns the list to the top.
    if (kind == u"dailysupply")
        server.dailysupply(celebration->id, require);
    else if (kind == u"dailylogin")
        server.dailylogin(celebration->id, require);
    else
        server.stat(celebration->id, require, {shown, [this, index] { _mcRewardList.scrollTo(index); }});
}

void EventItemView::buyFinance(const ItemEntry& entry) {
    // All rows of cells share this tap handler, so taps on ordinary rewards and on sold-out goods
    // have to be ignored here.
    if (kind == u"finance" && !entry.soldOut())
        App::dialog->showPanel<ItemFinanceBuyView>(
            {entry.id, entry.item.text(), {shown, [this] { _mcItem.refresh(); }}});
}
