#pragma once

#include "core/utils/Progress.h"

/// What the carnival's goals and the archives' steps have in common.
namespace Goals {

bool isClaimed(const FestivityGoal& goal);
/// The condition's text with its placeholders filled in. A war or battle that is missing goes by its number.
QString textOf(const Utils::GoalProgress& progress, const Ref<FestivityCondVO>& condition);

} // namespace Goals
