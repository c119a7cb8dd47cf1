/*
 * Runs a shop whose slots show random offers. rotate() refills them and sets the next due time, so
 * a refresh the player pays for also restarts the two-hour wait.
 */
#include "server/frame/Module.h"

namespace sandbox {
namespace {

constexpr double secondsBetweenRotations = 2 * 3600, refreshPrice = 20;
/// A slot's stock counts from 1.
constexpr double soldOut = 1;

void rotate(Turn& turn) {
    Records<TaobaoVO> offers = turn.db.taobao;
    for (const auto& slot : turn.player().taobaoList()) {
        const int pick = turn.realm.random.below(offers.size());
        slot->item = offers[pick]->id;
        // This leaves one purchase: buy() lowers 2 to 1, which reads as sold out.
        slot->amount = soldOut + 1;
        // Drawn offers leave the local list, so no two slots show the same one. There must be at
        // least as many offers as slots.
        offers.removeAt(pick);
    }
    turn.player().taobaorefreshtime = turn.now() + secondsBetweenRotations;
}

void rotateWhenDue(Turn& turn) {
    if (turn.now() >= turn.player().taobaorefreshtime)
        rotate(turn);
}

void buy(Call& call) {
    const auto slot = call.player().getTaobao(call.text(0));
    call.require(slot && slot->amount > soldOut, "已经售罄");
    const auto offer = call.find<TaobaoVO>(slot->item);
    call.pay(offer->cost->id, offer->value);
    call.give(offer->item->id, offer->amount);
    --slot->amount;
}

void enforce(Call& call) {
    // A refresh item is used up first, and only without one is the price charged.
    if (call.count("proptype_taobaoenforce") > 0)
        call.pay("proptype_taobaoenforce");
    else
        call.pay("attruse_m2", refreshPrice);
    rotate(call);
}

const Module taobao("taobao", {.calls = {{"buy", buy}, {"enforce", enforce}}, .tick = rotateWhenDue});

} // namespace
} // namespace sandbox
