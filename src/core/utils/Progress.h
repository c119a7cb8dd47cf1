#pragma once

#include "db/Records.h"

// Badges, windows and goals that follow from the player's progress or the time of day.
namespace Utils {

/// The gift of some VIP level from `low` to `high` is not bought yet.
bool isBuyVipItem(int low, int high);
/// One of the war's star rewards can be drawn.
bool getWarStarStatus(const Ref<WarVO>& war);
/// The banquet: 0 outside its windows, 1 open, 2 attended.
int getStickCallback();
/// The boss is open for the first and the last half hour of its campaign. Positive: open for that many
/// milliseconds more. Negative: opens again after that many. 0: closed.
double isWorldBossStart();

struct GoalProgress {
    Ref<FestivityGoal> info;
    /// The goal is met.
    bool isClick = false;
    QString tagId;
    /// Unset for a goal that counts nothing.
    double times = unsetNumber;
};

GoalProgress isFestivityComplete(const Ref<FestivityGoal>& goal, const Ref<FestivityCondVO>& condition);
int getHeroCountByQuality(const QString& uuid = "0");
int getEquipCountByLevel(double amount);
int getEquipCountByQuality(const QString& uuid = "0");

} // namespace Utils
