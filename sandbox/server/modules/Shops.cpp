/*
 * Sells action points, pays out monthly cards and trades ladder and tournament points for goods.
 * Where a purchase or claim is limited, the handler checks a count or mark on the player and
 * updates it after paying out. newDay() drops the marks for action purchases and card claims,
 * while those for the points shops stay.
 */
#include "server/frame/Module.h"

namespace sandbox {
namespace {

void buyAction(Call& call) {
    const auto offer = call.record<VipActionVO>(0);
    // The limit comes from the rows of the player's VIP level. An amount of 3 lets counts 0, 1 and
    // 2 through, and an offer without a row is refused.
    const auto allowed = [&](const auto& row) {
        return row->item == offer && numberIn(call.player().actionbuy, offer->id) < row->amount;
    };
    call.require(std::ranges::any_of(call.vip()->action, allowed));
    call.pay("attruse_m2", offer->m2);
    call.grant("attruse_action", offer->action);
    addTo(call.player().actionbuy, offer->id, 1);
}

void claimMonthCard(Call& call) {
    const auto card = call.record<ItemChargeMonthlyVO>(0);
    // The stored number is the time the card runs out, on the same scale as now().
    call.require(numberIn(call.player().monthlycharge, card->id) > call.now());
    call.require(!hasKey(call.player().monthlydraw, card->id));
    call.give(card->rewards);
    put(call.player().monthlydraw, card->id, 1);
}

void newDay(Turn& turn) {
    turn.player().actionbuy = nullptr;
    turn.player().monthlydraw = nullptr;
}

// The points shops announce their goods themselves.

void exchangeLadderPoints(Call& call) {
    const auto good = call.record<LadderShopVO>(0);
    call.pay("attruse_score", good->score);
    call.grant(good->item->id, good->amount);
}

void claimRankReward(Call& call) {
    const auto reward = call.record<LadderRewardVO>(0);
    // A smaller rank is better: rank 8 may claim the reward for 10, but rank 11 may not.
    call.require(call.player().ladderrank <= reward->ladder && !call.player().ladderreward.contains(reward->id));
    call.grant(reward->item->id, reward->amount);
    call.player().ladderreward.push_back(reward->id);
}

void exchangeTournamentPoints(Call& call) {
    const auto good = call.record<QualifierShopVO>(0);
    // A limit below 1 means the good can be bought without end.
    call.require(!(good->limit >= 1) || numberIn(call.player().qualifiershop, good->id) < good->limit);
    call.pay("attruse_qualifierscore", good->score);
    call.grant(good->item->id, good->amount);
    addTo(call.player().qualifiershop, good->id, 1);
}

const Module player("player",
                    {.calls = {{"buyaction", buyAction}, {"monthlycharge", claimMonthCard}}, .newDay = newDay});
const Module ladder("ladder", {.calls = {{"exchange", exchangeLadderPoints}, {"reward", claimRankReward}}});
const Module qualifier("qualifier", {.calls = {{"exchange", exchangeTournamentPoints}}});

} // namespace
} // namespace sandbox
