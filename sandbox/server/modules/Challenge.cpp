/*
 * Runs the arena, where each rank of the campaign is a seat and challengeboard stores a copy of
 * its holder's public record. attack wins a seat by a fight, or without one if nobody holds it.
 * paySeat pays the player's seat and then empties it, so whichever of its two triggers comes
 * second finds nothing to pay.
 */
#include "server/frame/Campaign.h"
#include "server/frame/Diff.h"
#include "server/frame/Module.h"
#include "server/world/Duel.h"
#include "server/world/Fight.h"
#include "server/world/Holdings.h"

// The arena seats. A seat pays its holder when the campaign is stopped or the day ends.
namespace sandbox {
namespace {

constexpr auto arena = "campaign_challenge";

Ref<CampaignRankVO> ownSeat(const Turn& turn) {
    for (const auto& seat : turn.find<CampaignVO>(arena)->ranks)
        if (const auto holder = turn.server().getChallengeboard(seat->id); holder && holder->id == turn.player().id)
            return seat;
    return nullptr;
}

void attack(Call& call) {
    const auto campaign = enterCampaign(call, arena);
    const auto seat = call.record<CampaignRankVO>(0), former = ownSeat(call);
    call.require(campaign->ranks.contains(seat) && seat != former);
    PassportVO& player = call.player();
    // The attempt and the cooldown are charged before the fight, so a defeat costs them too.
    spendAttempt(call, player.challengetimes, call.vip()->challenge, player.challengecdtime);
    player.challengecdtime = call.now() + campaign->attackcd;

    const auto holder = call.server().getChallengeboard(seat->id);
    if (holder) {
        const auto result = fight(lineUpOf(call.db, player), lineUpOf(call.db, *holder), call.realm.random);
        call.result(result);
        if (result->winner != 1)
            return;
        reportDefeat(call, "challenge", *holder, toText(campaign->ranks.indexOf(seat) + 1));
    }
    // A beaten holder moves to the attacker's former seat. If the target was empty, holder is null
    // and the former seat falls vacant, so the attacker does not hold two.
    if (former)
        put(call.server().challengeboard, former->id, holder);
    // The copy fixes the holder's record as of now, and later attackers fight this snapshot.
    put(call.server().challengeboard, seat->id, deepCopy(publicRecordOf(player)));
}

void clearCooldown(Call& call) {
    call.require(call.player().challengecdtime > call.now());
    call.pay("attruse_m2", call.find<CampaignVO>(arena)->clearcd);
    call.player().challengecdtime = 0;
}

void paySeat(Turn& turn) {
    if (const auto seat = ownSeat(turn)) {
        awardPrize(turn, seat->id, seat->rewards);
        put(turn.server().challengeboard, seat->id, nullptr);
    }
}

void vacateLastSeat(Realm& realm) {
    // Leaves one seat on a new server that can be taken without a fight.
    put(realm.server->challengeboard, realm.db.get<CampaignVO>(arena)->ranks.back()->id, nullptr);
}

void newDay(Turn& turn) {
    turn.player().challengetimes = 0;
    paySeat(turn);
}

const CampaignFollower follower(arena, [](Turn& turn, CampaignOrder order) {
    if (order == CampaignOrder::Prepare)
        paySeat(turn);
});
const Module challenge("challenge", {.calls = {{"attack", attack}, {"clearcd", clearCooldown}},
                                     .newServer = vacateLastSeat,
                                     .newDay = newDay});

} // namespace
} // namespace sandbox
