/*
 * Lets a tester change holdings, send messages, start trial fights and force the day change. The
 * commands go through the same call, campaign and hook functions that the other modules use, so a
 * reset does whatever those modules registered for a new day.
 */
#include "server/frame/Campaign.h"
#include "server/frame/Module.h"
#include "server/world/Fight.h"

// The developer console's commands.
namespace sandbox {
namespace {

/// A negative amount takes away, as far as there is any.
void add(Call& call) {
    if (call.integer(1) >= 0)
        call.give(call.text(0), call.integer(1));
    else
        call.grant(call.text(0), call.integer(1));
}

void addScore(Call& call) {
    call.give("attruse_score", 1000);
}

void notify(Call& call) {
    call.announce(call.text(0));
}

void push(Call& call) {
    orderCampaign(call, call.text(0), call.text(1));
    call.push(call.text(0), call.argument(1));
}

void fightAgainst(Call& call, const LineUp& enemy) {
    // Only the result is reported: unlike the campaign's own fights, this takes no cost, gives no
    // spoils and stores no progress.
    call.result(fight(lineUpOf(call.db, call.player()), enemy, call.realm.random));
}

void pve(Call& call) {
    fightAgainst(call, lineUpOf(call.db, *call.record<WarBattleVO>(0)));
}

void pvp(Call& call) {
    for (const auto& other : call.realm.everyone())
        if (other->id == call.text(0))
            return fightAgainst(call, lineUpOf(call.db, *other));
    call.refuse();
}

void resetMe(Call& call) {
    // Does the new-day work for this player alone, such as paying the arena seat and clearing the
    // campaign tries.
    runHooks(&Hooks::newDay, call);
}

void resetAll(Call& call) {
    // Accounts that have no player yet are passed over.
    for (auto& [account, role] : call.realm.roles)
        if (Turn turn(call.realm, role); role.player)
            runHooks(&Hooks::newDay, turn);
}

const Module command("command", {.calls = {{"add", add},
                                           {"addscore", addScore},
                                           {"notify", notify},
                                           {"push", push},
                                           {"pve", pve},
                                           {"pvp", pvp},
                                           {"resetall", resetAll},
                                           {"resetme", resetMe}}});

} // namespace
} // namespace sandbox
