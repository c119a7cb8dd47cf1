#include "server/frame/Module.h"
#include "server/world/Fight.h"

namespace sandbox {
namespace {

/// Fights are not kept, so the two line-ups meet again as they now stand.
void view(Call& call) {
    const auto report = call.player().getReports(call.text(0));
    call.require(report);
    const auto other = call.realm.playerOf(report->competitorid);
    call.require(other);
    call.result(fight(lineUpOf(call.db, call.player()), lineUpOf(call.db, *other), call.realm.random));
}

const Module report("report", {.calls = {{"view", view}}});

} // namespace
} // namespace sandbox
