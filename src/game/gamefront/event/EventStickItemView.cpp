/*
 * Shows a programme's steps and turns a step's button into either a claim or a shortcut to where
 * its requirement is earned. setDataSource derives kind from the record first, since the header,
 * row texts, progress figure, claimed set and request all branch on it. Rows compare measure()
 * with the requirement while being drawn, so a refresh after a claim reads the player's state
 * afresh. Supply and Consume run on today's totals and a countdown; the other kinds run on the
 * player's level.
 */
#include "game/gamefront/event/EventStickItemView.h"

#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/Claim.h"
#include "routes/battle.h"
#include "routes/item.h"
#include "routes/shop.h"
#include "utils/ComponentUtils.h"
#include "utils/RewardsUtils.h"

EventStickItemView::EventStickItemView() {
    _mcList.onRender([this](StickStepUI& row, const Ref<StickSettingVO>& step, int i) { drawStep(row, step, i); });
    _btnBuy.onClick = [this] { onBuy(); };
}

void EventStickItemView::setDataSource(const Ref<StickVO>& record) {
    programme = record;
    kind = record == StickEnum::GROUPUP()   ? Kind::Growth
           : record == StickEnum::CDKEY()   ? Kind::Codes
           : record == StickEnum::SUPPLY()  ? Kind::Supply
           : record == StickEnum::CONSUME() ? Kind::Consume
                                            : Kind::Level;
    showHeader();
    _mcList.setRows(programme->settings);
    _mcList.scrollTo(0);
    // The view can go from a daily programme to another kind, whose header has no clock, so a
    // countdown left from before must end here.
    if (isDaily())
        countDown();
    else
        stop();
}

void EventStickItemView::stop() {
    cancel("countdown");
}

double EventStickItemView::measure() const {
    return kind == Kind::Supply    ? RewardsUtils::getTodaySupply()
           : kind == Kind::Consume ? RewardsUtils::getTodayConsume()
                                   : orZero(App::db->passport->level);
}

// Growth and Codes steps are recorded in sticklevel along with Level ones, with the step id as the
// key.
bool EventStickItemView::isClaimed(const StickSettingVO& step) const {
    const PassportVO& player = *App::db->passport;
    const auto& claimed = kind == Kind::Supply    ? player.sticksupply
                          : kind == Kind::Consume ? player.stickconsume
                                                  : player.sticklevel;
    return valueIn(claimed, step.id).truthy();
}

QString EventStickItemView::headerText() const {
    switch (kind) {
    case Kind::Supply:
        return "今天累计充值：";
    case Kind::Consume:
        return "今天累计消费：";
    case Kind::Growth:
        return programme->desc;
    default:
        return "当前等级:" + toText(measure()) + "级";
    }
}

QString EventStickItemView::textOf(const StickSettingVO& step) const {
    const QString require = toText(step.require);
    if (isDaily())
        return (kind == Kind::Supply ? "需要每日充值：" : "需要每日消费：") + require;
    if (kind == Kind::Growth)
        return step.cname;
    QString text = "等级达到:" + require + "级";
    // Codes append the stock left, looked up by the item id of the first reward; without such an
    // item the level text stands alone.
    if (const auto code = step.rewards.value(0); kind == Kind::Codes && code && code->item)
        text += " 剩余数量:" + toText(numberIn(App::db->server->cdkeys, code->item->id));
    return text;
}

Offer EventStickItemView::wayToEarn() const {
    if (kind == Kind::Supply)
        return Offer::charge([] { ComponentUtils::showCharge(); });
    return kind == Kind::Consume ? Offer::goTo<BuyVipItemView>() : Offer::goTo<BattleListView>();
}

void EventStickItemView::showHeader() {
    const bool growth = kind == Kind::Growth;
    const bool bought = growth && hasKey(App::db->passport->stickbuy, programme->id);
    _mcTitle.setSkin(programme->getTitle());
    _tfDesc.setText(headerText());
    _tfDesc.setFontSize(growth ? theme::large : theme::heading);
    _tfDesc.setHeight(isDaily() ? headerAboveClock : headerAlone);
    _mcDaily.setVisible(isDaily());
    _tfCost.setNumber(measure());
    _mcBuyed.setVisible(bought);
    // Growth offers its button until stickbuy holds the programme's id; Codes keep theirs, which
    // opens the code panel.
    _mcBtn.setVisible(kind == Kind::Codes || (growth && !bought));
    _btnBuy.setCaption(growth ? "png.dialog.txt.购买" : "png.dialog.txt.兑换");
}

void EventStickItemView::drawStep(StickStepUI& row, const Ref<StickSettingVO>& step, int index) {
    row._tfDesc.setText(textOf(*step));
    row._mcItemList.setRows(step->rewards);
    row._mcItemList.scrollTo(0);
    // The handler runs after this call has returned, so it holds step through its own Ref rather
    // than by reference.
    const Offer claiming{"png.dialog.txt.领取", Tone::Green, [this, step, index] { claim(*step, index); }};
    (measure() >= step->require ? claiming : wayToEarn()).showOn(row._btnUse);
    // Ready is passed even for an unmet step, since its button then carries the way to earn the
    // requirement.
    showClaim(isClaimed(*step) ? Claim::Claimed : Claim::Ready, row._btnUse, row._imgPullEnd);
}

// Daily kinds are claimed by step id, the others by one-based position: the third row, index 2,
// sends 3.
void EventStickItemView::claim(const StickSettingVO& step, int index) {
    const OnAnswer redraw{shown, [this] { _mcList.refresh(); }};
    switch (kind) {
    case Kind::Supply:
        return App::action->stick.supply(step.id, redraw);
    case Kind::Consume:
        return App::action->stick.consume(step.id, redraw);
    case Kind::Codes:
        return App::action->stick.cdkey(index + 1, redraw);
    default:
        return App::action->stick.level(programme->id, index + 1, redraw);
    }
}

void EventStickItemView::onBuy() {
    // Setting the same programme again swaps the buy button for the bought mark and redraws the
    // rows.
    if (kind == Kind::Growth)
        App::action->stick.buy(programme->id, {shown, [this] { setDataSource(programme); }});
    else
        App::dialog->showPanel<ItemCDKeyView>();
}

void EventStickItemView::countDown() {
    countdown("countdown", [this]() -> std::optional<double> {
        // At 23:58:30 there are 30000 ms left and the label gets 30 seconds; past 23:59 the
        // difference is negative, so the label announces the refresh and no time is returned.
        const int left = TimeUtils::localNow().time().msecsTo({23, 59});
        _tfTime.setText(left < 0 ? "即将刷新" : TimeUtils::toTimeString(left / 1000));
        if (left >= 0)
            return left;
        return {};
    });
}
