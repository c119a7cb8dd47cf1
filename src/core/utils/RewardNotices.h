#pragma once

#include "base/Value.h"

namespace Utils {

/// Takes the next reward off the player's `rewardtips` and shows it; confirming it shows the one after.
void onShowRewardtips(bool closeOther = false);
/// Shows the `rewards` of an answer's `result`.
void onShowResultReward(const Value& answer, bool closeOther = true);

} // namespace Utils
