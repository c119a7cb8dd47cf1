#pragma once

#include "server/frame/Turn.h"

// What fights between players have in common.
namespace sandbox {

/// Counts a fight of the day, which costs gold beyond the free ones. Refuses during the cooldown.
void spendAttempt(Turn& turn, double& used, double free, double cooldownEnd);
void leaveReport(Turn& turn, const QString& type, const PassportVO& competitor, const QString& ext);
/// Tells a defender what the player took from him. The attacker gets no report, since these replay as defeats.
void reportDefeat(Turn& turn, const QString& type, const PassportVO& defender, const QString& ext);
/// Hands the rewards over, and has the client announce them as that record's.
void awardPrize(Turn& turn, const QString& recordId, const Records<RewardRow>& rewards);

} // namespace sandbox
