#pragma once

#include "base/Lifetime.h"
#include "db/Records.h"

// What the ladder, the arena and the tournament have in common.
namespace Contests {

/// A campaign without a state is off.
bool isRunning(const Ref<CampaignVO>& campaign);
/// Until a time of the player's record, with their fraction; 0 or less once it has passed or when it is unset.
double secondsUntil(double time);
/// The first of a public record's line-up, if there is one.
Ref<PlayerHeroVO> leaderOf(const Ref<PassportVO>& player);
/// Runs `fight` at once while a free one is left, else once the player has agreed to pay.
void confirmFight(int freeFights, Callback<> fight);

template <class Row>
CheckedList<Row> firstOf(const CheckedList<Row>& rows, int count) {
    return std::vector<Row>(rows.begin(), rows.begin() + std::min(count, rows.size()));
}

int arenaAttemptsLeft(const PassportVO& player);
/// The pedestal's picture, which goes by the seat and not by the hero.
QString seatStand(bool topSeat);

} // namespace Contests
