/*
 * Sells shop goods for `attruse_m2`, with VIP discounts and purchase limits. `shoptimes` remembers
 * the last purchase of an article, from which the limits are worked out.
 */
#include "server/frame/Module.h"

#include <cmath>

namespace sandbox {
namespace {

// Limited goods cost their plain value, others a fixed price if they have one. The discount is
// rounded down per piece: value 45 at rate 0.9 costs 40, and three cost 120.
double unitPrice(const Call& call, const ShopVO& goods) {
    if (isNonZero(goods.buycd))
        return goods.value;
    return isNonZero(goods.price) ? goods.price : std::floor(goods.value * call.vip()->rate);
}

void shop(Call& call) {
    constexpr double day = 24 * 3600;
    const auto goods = call.record<ShopVO>(0);
    const int amount = call.integer(1);
    const bool limited = isNonZero(goods->buycd);
    call.require(amount == 1 || (amount > 1 && !limited));
    call.require(!goods->vip || orZero(call.player().vip) >= toInt(goods->vip->uuid), "VIP 等级不足");
    // A positive `buycd` is the wait in days between purchases; a negative one allows a single
    // purchase for good.
    if (const double last = numberIn(call.player().shoptimes, goods->id); limited && last > 0)
        call.require(goods->buycd > 0 && call.now() - last >= goods->buycd * day, "已经买过");
    call.pay("attruse_m2", unitPrice(call, *goods) * amount);
    call.give(goods->item->id, amount);
    put(call.player().shoptimes, goods->id, call.now());
}

const Module item("item", {.calls = {{"shop", shop}}});

} // namespace
} // namespace sandbox
