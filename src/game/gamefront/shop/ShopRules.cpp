/*
 * Holds the rules that the shop and charge views share: which goods are listed, when a limited one
 * can be bought, what things cost and how many claims a month card has left. The functions read
 * the database and the player's passport afresh on each call; only Money keeps values between
 * calls.
 */
#include "game/gamefront/shop/ShopRules.h"

#include "core/utils/EventRules.h"
#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/Belongings.h"
#include "routes/bug.h"

#include <cmath>

namespace ShopRules {
namespace {

bool isBeyondVip(const ShopVO& good) {
    // Reads the level out of the name, so "Vip3" gives 3. A good without a VIP entry is open to
    // everybody.
    return good.vip && toInt(QString(good.vip->name).remove("Vip")) > orZero(App::db->passport->vip);
}

} // namespace

Records<ShopVO> goodsOnSale(bool limited) {
    Records<ShopVO> goods;
    for (const auto& good : App::db->shop)
        if (good->item && isLimited(*good) == limited &&
            (good->buycd != onceOnly || !hasKey(App::db->passport->shoptimes, good->id)))
            goods.push_back(good);
    if (limited) {
        std::ranges::reverse(goods);
        // The partition is stable, so both groups stay newest first. With A, B, C in the database
        // and B beyond the player's level, the result is C, A, B.
        std::stable_partition(goods.begin(), goods.end(), [](const auto& good) { return !isBeyondVip(*good); });
    }
    return goods;
}

Availability availabilityOf(const ShopVO& good) {
    Availability state{true, good.buycd == onceOnly ? "仅限购买一次" : "当前可购买"};
    if (isBeyondVip(good))
        state = {false, "VIP等级不够!"};
    if (!hasKey(App::db->passport->shoptimes, good.id))
        return state;
    if (good.buycd == onceOnly)
        return {false, "已购买!"};

    const int days = toInt(good.buycd);
    // Purchase times are multiplied by 1000 to compare with the client's clock.
    const double last = numberIn(App::db->passport->shoptimes, good.id) * 1000;
    const double elapsed = TimeUtils::getClientTime() - last;
    if (TimeUtils::ShopCdBuyTimes(last, days))
        return {state.canBuy, "每" + toText(days) + "天可购买一次!"};
    if (elapsed >= days * TimeUtils::DAY)
        return {true, state.note};
    return {false, TimeUtils::ShopCountDownTimeToString(days, elapsed)};
}

double discountedPrice(const ShopVO& good) {
    const auto vip = playerVip();
    // Rounds down: a value of 99 at rate 0.85 costs 84. Without a VIP entry or a rate the full
    // value holds.
    return std::floor(orZero(good.value) * (vip && isNonZero(vip->rate) ? vip->rate : 1));
}

int affordableQuantity(double wanted, double unitPrice, double gold) {
    // The price test also avoids a division by zero; a free good has no upper limit. The floor of
    // 1 holds even when the gold does not cover one unit.
    return std::max(1, toInt(unitPrice > 0 ? std::min(wanted, orZero(gold) / unitPrice) : wanted));
}

Ref<VipActionVO> nextActionOffer() {
    if (const auto vip = playerVip())
        for (const auto& offer : vip->action)
            if (offer && offer->item && numberIn(App::db->passport->actionbuy, offer->item->id) < offer->amount)
                return offer->item;
    return {};
}

void Money::update() {
    const Value channel = Value(App::db->agent)["agentinfo"];
    // The setting is inverted: a tokenrate of 4 gives a rate of 0.25, so a price of 6 reads as
    // 1.5.
    if (const double perUnit = channel["tokenrate"].toNumber(); isNonZero(perUnit))
        rate = 1 / perUnit;
    if (channel["token"].truthy())
        token = channel["token"].text();
    if (const double gold = Value(App::db->server)["serverinfo"]["tokenexchange"].toNumber(); isNonZero(gold))
        exchange = gold;
}

Records<ItemChargeVO> chargeOffers() {
    const auto inForce = App::db->itemchargetemplate.value(0);
    return inForce ? inForce->itemcharges : Records<ItemChargeVO>();
}

void onOfferTapped() {
    const auto isGift = [](const auto& event) { return event->celetypeDict() == CeleTypeEnum::SUPPLYGIFT(); };
    // Without a running gift event the tap does nothing.
    if (std::ranges::any_of(Utils::getCelebrations(), isGift))
        App::dialog->showPanel<ContactInfoView>({}, false);
}

double claimsLeft(const ItemChargeMonthlyVO& card) {
    const PassportVO& player = *App::db->passport;
    const double expiry = numberIn(player.monthlycharge, card.id) * 1000;
    if (expiry <= TimeUtils::getClientTime())
        return unsetNumber;
    // Counts calendar days, not spans of 24 hours. Expiry five days from today leaves 5 claims, or
    // 4 once today's is drawn; on the last day the result is 0, never negative.
    const double days = double(TimeUtils::localNow().date().daysTo(TimeUtils::dayOf(expiry)));
    return std::max(0.0, days - hasKey(player.monthlydraw, card.id));
}

} // namespace ShopRules
