/*
 * Runs a boss that the whole server fights, with one pool of troops and a board of attackers.
 * Damage from the player and from the rivals goes through wound(), which scores it and brings in
 * the next boss. The campaign's orders arrive in follow(): Prepare settles the old board, Start
 * moves the clock to a time when attacks are offered, and the others let the rivals strike while
 * the campaign runs.
 */
#include "server/frame/Campaign.h"
#include "server/frame/Module.h"
#include "server/world/Fight.h"
#include "server/world/Holdings.h"

#include <cmath>

namespace sandbox {
namespace {

const QString campaignId = "campaign_worldboss";
constexpr double damagePerIngot = 5000;

// Creates the entry on first use. castrate starts at 1 because damage is multiplied by it. The
// reference points into the current board, which settle() replaces.
RoomMemberVO& entryOf(ServerVO& server, const PassportVO& player) {
    if (!server.getWorldbossboard(player.id)) {
        const auto entry = Ref<RoomMemberVO>::make();
        entry->id = player.id;
        entry->name = player.name;
        entry->score = entry->m2 = entry->attackcdtime = entry->castamount = 0;
        entry->castrate = 1;
        put(server.worldbossboard, player.id, entry);
    }
    return *server.getWorldbossboard(player.id);
}

/// The next boss takes the place of one that falls.
void wound(Turn& turn, const PassportVO& attacker, double damage) {
    ServerVO& server = turn.server();
    RoomMemberVO& entry = entryOf(server, attacker);
    entry.score += damage;
    // Worked out afresh from the total, so rounding up happens once: a score of 12000 gives 3,
    // however many attacks it took.
    entry.m2 = std::ceil(entry.score / damagePerIngot);
    server.worldbosstroop -= damage;
    if (server.worldbosstroop > 0)
        return;
    const auto& bosses = turn.db.worldboss;
    const auto fallen = turn.find<WorldBossVO>(server.worldbossstage);
    // The remainder wraps round, so the first boss follows the last. The new one starts with full
    // troops, and damage beyond the old one's end is not carried over.
    const auto next = bosses[(bosses.indexOf(fallen) + 1) % bosses.size()];
    turn.announce(fallen->kill);
    server.worldbossstage = next->id;
    server.worldbosstroop = next->fighters.front()->troop;
}

void attack(Call& call) {
    const auto campaign = enterCampaign(call, campaignId);
    RoomMemberVO& entry = entryOf(call.server(), call.player());
    call.require(entry.attackcdtime <= call.now(), "挑战冷却中");
    const auto boss = call.find<WorldBossVO>(call.server().worldbossstage);
    // The boss enters with the troops it has left, not its full strength. The player is side 1,
    // the side whose damage is counted below.
    const auto result =
        fight(lineUpOf(call.db, call.player()), lineUpOf(*boss, call.server().worldbosstroop), call.realm.random);
    call.result(result);
    entry.attackcdtime = call.now() + campaign->attackcd;
    wound(call, call.player(), damageDealt(*result, 1) * entry.castrate);
}

void cast(Call& call) {
    const auto campaign = enterCampaign(call, campaignId);
    RoomMemberVO& entry = entryOf(call.server(), call.player());
    call.require(call.integer(0) >= 1 && call.integer(0) <= 6);
    // The count goes up whether or not the cast is free. With an allowance of 2, counts 0 and 1
    // are free and the third cast is paid for.
    if (entry.castamount++ >= call.vip()->worldbosscast)
        call.pay("attruse_m2", campaign->cast);
    // Only a better cast changes the rate: a 2 after a 5 leaves it at 5. It stays for later
    // attacks until the board is replaced.
    entry.castrate = std::max<double>(entry.castrate, call.integer(0));
}

void clearCooldown(Call& call) {
    const auto campaign = enterCampaign(call, campaignId);
    RoomMemberVO& entry = entryOf(call.server(), call.player());
    call.require(entry.attackcdtime > call.now());
    call.pay("attruse_m2", campaign->clearcd);
    entry.attackcdtime = 0;
}

/// The board becomes the last result, and pays the players on it.
void settle(Turn& turn) {
    auto board = turn.server().worldbossboardList();
    if (board.empty())
        return;
    std::ranges::stable_sort(board, std::greater(), &RoomMemberVO::score);
    for (auto& [account, role] : turn.realm.roles) {
        const auto entry = turn.server().getWorldbossboard(role.id);
        if (!entry)
            continue;
        // Rewards go to the owner of a Turn, so each role on the board gets its own here.
        Turn winner(turn.realm, role);
        winner.give("attruse_m2", entry->m2);
        // The index in the sorted board is the place, from 0. Entries without a role still take up
        // places but are paid nothing.
        if (const auto place = turn.find<CampaignVO>(campaignId)->ranks.value(board.indexOf(entry)))
            winner.give(place->rewards);
    }
    turn.server().worldbossresult = std::vector<Value>(board.begin(), board.end());
    // The board is replaced last, because the loop above still looks entries up in it.
    turn.server().worldbossboard = newMap(turn.realm.newId());
}

/// The client offers the attack only in the first and the last half hour, so the server's clock goes there.
void skipToWindow(Turn& turn) {
    constexpr double minute = 60'000, window = 30 * minute, day = 24 * 60 * minute;
    const auto campaign = turn.find<CampaignVO>(campaignId);
    const double now = turn.realm.localNow().time().msecsSinceStartOfDay();
    const double first = (campaign->starthour * 60 + campaign->startmin) * minute;
    // Takes the first window that hasn't ended. For a start at 20:00 lasting 120 minutes, the
    // openings are 20:00, 21:30 and 20:00 the next day, so at 20:45 the clock skips 45 minutes.
    // Inside a window it skips 0.
    for (const double opening : {first, first + campaign->duration * minute - window, first + day})
        if (now < opening + window) {
            turn.realm.clock.skip(std::max(0.0, opening - now));
            turn.server().servertime = turn.now();
            return;
        }
}

// A rival's blow is its level times 200 to 600, so level 50 deals 10000 to 30000.
void follow(Turn& turn, CampaignOrder order) {
    if (order == CampaignOrder::Prepare)
        settle(turn);
    else if (order == CampaignOrder::Start)
        skipToWindow(turn);
    else if (campaignRuns(turn, campaignId))
        for (const auto& rival : turn.realm.rivals)
            wound(turn, *rival, rival->level * turn.realm.random.between(200, 600));
}

const CampaignFollower follower(campaignId, follow);
const Module worldboss("worldboss", {.calls = {{"attack", attack}, {"cast", cast}, {"clearcd", clearCooldown}}});

} // namespace
} // namespace sandbox
