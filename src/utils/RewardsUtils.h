#pragma once

// The reward plans: each flag says that a step is reached and unclaimed.
namespace RewardsUtils {

bool isLevelRewards();
bool isGrowUpRewards();
bool isTodaySupply();
bool isTodayConsume();

/// Charged today.
double getTodaySupply();
/// Gold spent today.
double getTodayConsume();

} // namespace RewardsUtils
