/*
 * Serves the modes that fight: it reads a campaign's state, gates a fight by the free tries left,
 * and plays the result found in an answer.
 */
#include "game/common/Contests.h"

#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/Belongings.h"
#include "routes/battle.h"

namespace Contests {

bool isRunning(const Ref<CampaignVO>& campaign) {
    return toInt(numberIn(App::db->server->campaign, campaign->id)) == 1;
}

double secondsUntil(double time) {
    // The client clock counts milliseconds and the stored time seconds.
    return orZero(time) - TimeUtils::getClientTime() / 1000;
}

void confirmFight(int freeFights, Callback<> fight) {
    if (freeFights > 0)
        fight();
    else
        App::dialog->confirm("挑战次数不足是否花费20黄金继续挑战?", std::move(fight));
}

bool playFight(const Value& answer, const Screen& screen) {
    const auto fight = answer["result"].as<PKResultVO>();
    if (fight)
        App::dialog->showPanel<BattleFightView>({.result = fight, .panel = screen});
    return bool(fight);
}

int arenaAttemptsLeft(const PassportVO& player) {
    const auto vip = vipAt(player.vip);
    // With 5 fights allowed and 7 used, the result stays at 0.
    return vip ? std::max(0, toInt(vip->challenge - orZero(player.challengetimes))) : 0;
}

QString seatStand(bool topSeat) {
    // Goes by the order of the heroquality table: its first grade for the top seat, its third for
    // the others.
    const auto grade = App::db->heroquality.value(topSeat ? 0 : 2);
    return grade ? grade->getStand() : QString();
}

} // namespace Contests
