/*
 * Links a new player to the one who invited them and rewards both sides. The inviter's record maps
 * invited ids to levels, which the tick refreshes and the reward tiers count.
 */
#include "server/frame/Module.h"
#include "server/world/GrownRole.h"

namespace sandbox {
namespace {

void add(Call& call) {
    call.require(call.player().invited != 1, "已经接受过邀请");
    const auto players = call.realm.everyone();
    // The code is not looked up but worked out anew from each player's id until one matches.
    const auto inviter =
        std::ranges::find(players, call.text(0).toUpper(), [](const auto& other) { return inviteKeyOf(other->id); });
    call.require(inviter != players.end() && *inviter != call.role.player, "邀请码无效");
    // A rival's record is left untouched, yet the caller is rewarded all the same.
    if (!call.realm.rivals.contains(*inviter))
        put((*inviter)->invitefriends, call.player().id, call.player().level);
    call.player().invited = 1;
    call.give("attruse_m2", 100);
    call.give("itemopenbox_1");
}

void draw(Call& call) {
    const auto tier = call.record<InviteVO>(0);
    // A tier with level 20 and amount 3 needs three invited players of level 20 or more.
    const auto reached = std::ranges::count_if(entriesOf(call.player().invitefriends), [&](const auto& invited) {
        return invited.second.toNumber() >= orZero(tier->level);
    });
    call.require(reached >= tier->amount && !call.player().inviterewards.contains(tier->id));
    call.player().inviterewards.push_back(tier->id);
    call.give(tier->rewards);
}

void followLevels(Turn& turn) {
    for (const QString& id : entriesOf(turn.player().invitefriends).keys())
        if (const auto invited = turn.realm.playerOf(id))
            put(turn.player().invitefriends, id, invited->level);
}

const Module invite("invite", {.calls = {{"add", add}, {"draw", draw}}, .tick = followLevels});

} // namespace
} // namespace sandbox
