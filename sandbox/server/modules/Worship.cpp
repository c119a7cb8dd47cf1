/*
 * Pays daily rewards to members and to the player who is the server's worshipboss, and opens
 * chests as faith grows. Each member claim adds to one score on the server, which activity()
 * compares with a chest's requirement.
 */
#include "server/frame/Module.h"

namespace sandbox {
namespace {

constexpr double faithPerWorship = 10;

void claimDay(Call& call, const QString& ladderId, double& days, double& lastTime) {
    const QDate lastDay = call.realm.clock.local(orZero(lastTime) * 1000).date();
    // The days already claimed are the index of the next step: 0 reads the first reward. Past the
    // end there is no step and the claim is refused.
    const auto step = call.find<WorshipVO>(ladderId)->rewards.value(toInt(days));
    call.require(call.server().worshipboss && step);
    call.require(lastDay != call.realm.localNow().date(), "今天已经领过了");
    days = orZero(days) + 1;
    lastTime = call.now();
    call.give(step->rewards);
}

void member(Call& call) {
    claimDay(call, "worship_member", call.player().worshipmember, call.player().worshipmembertime);
    // Faith is added after claimDay(), so a refused second claim on the same day adds none.
    call.server().worshipscore = orZero(call.server().worshipscore) + faithPerWorship;
}

void boss(Call& call) {
    call.require(call.server().worshipboss && call.server().worshipboss->id == call.player().id);
    claimDay(call, "worship_boss", call.player().worshipboss, call.player().worshipbosstime);
}

void activity(Call& call) {
    const auto chest = call.record<WorshipSettingVO>(0);
    call.require(call.find<WorshipVO>("worship_activity")->rewards.contains(chest));
    call.require(call.server().worshipscore >= chest->require, "信仰值不足");
    call.require(!call.player().worship.contains(chest->id), "已经领过了");
    call.player().worship.push_back(chest->id);
    call.give(chest->rewards);
}

// A ladder with 7 days claimed goes back to its first step only when a new day begins.
void restartFinishedLadders(Turn& turn) {
    for (double* days : {&turn.player().worshipmember, &turn.player().worshipboss})
        if (*days >= 7)
            *days = 0;
}

const Module worship("worship", {.calls = {{"member", member}, {"boss", boss}, {"activity", activity}},
                                 .newDay = restartFinishedLadders});

} // namespace
} // namespace sandbox
