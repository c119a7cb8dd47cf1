#pragma once

#include "base/Lifetime.h"
#include "db/Records.h"
#include "routes/Route.h"

// What the modes that fight have in common.
namespace Contests {

/// A campaign without a state is off.
bool isRunning(const Ref<CampaignVO>& campaign);
/// Until a time of the player's record, with their fraction; 0 or less once it has passed or when it is unset.
double secondsUntil(double time);
/// Runs `fight` at once while a free one is left, else once the player has agreed to pay.
void confirmFight(int freeFights, Callback<> fight);
/// Plays the answer's fight, and comes back to that screen. False when the answer has none.
bool playFight(const Value& answer, const Screen& screen);

template <class Row>
CheckedList<Row> firstOf(const CheckedList<Row>& rows, int count) {
    return std::vector<Row>(rows.begin(), rows.begin() + std::min(count, rows.size()));
}

int arenaAttemptsLeft(const PassportVO& player);
/// The pedestal's picture, which goes by the seat and not by the hero.
QString seatStand(bool topSeat);

} // namespace Contests
