#pragma once

#include "base/Value.h"
#include "db/RecordTypes.h"

namespace Utils {

/// Takes the next reward off the player's `rewardtips` and shows it; confirming it shows the one after.
void onShowRewardtips(bool closeOther = false);
/// Shows the `rewards` of an answer's `result`.
void onShowResultReward(const Value& answer, bool closeOther = true);
/// Shows a reward record's rows over the other popups, less those that unlock tasks.
void showRewardNotice(const Ref<VOBase>& record);
/// Call it before asking for a fight, a sweep or a replay: the result screen shows all that `obtaintip` holds.
void forgetObtainedItems();

} // namespace Utils
