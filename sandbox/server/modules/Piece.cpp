#include "server/frame/Module.h"
#include "server/world/Fight.h"

// The fragment screen follows `warpiece`, so both calls send it.
namespace sandbox {
namespace {

QString fragmentKey(const PieceSkillVO& set, int number) {
    return set.id + u':' + QString::number(number);
}

/// The fragment is guarded by the first army of the war that the player has reached.
void execute(Call& call) {
    const auto set = call.record<PieceSkillVO>(0);
    const int number = call.integer(1);
    call.require(number >= 1 && number <= set->amount);
    call.require(call.count("attruse_token") > 0, "令牌不足");
    call.pay("attruse_token");

    const auto war = call.db.get<WarVO>(call.player().currentwar.section(u'.', 0, 0));
    const auto guards = (war ? war : call.db.war.front())->battles.front();
    const auto result = fight(lineUpOf(call.db, call.player()), lineUpOf(call.db, *guards), call.realm.random);
    call.result(result);
    if (result->winner == 1)
        call.give(fragmentKey(*set, number));
    call.resend("warpiece");
}

void compose(Call& call) {
    const auto set = call.record<PieceSkillVO>(0);
    for (int number = 1; number <= set->amount; ++number)
        call.pay(fragmentKey(*set, number));
    // The screen announces the skill itself.
    call.grant(set->skill->id);
    call.resend("warpiece");
}

const Module piece("piece", {.calls = {{"execute", execute}, {"compose", compose}}});

} // namespace
} // namespace sandbox
