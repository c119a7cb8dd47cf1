#pragma once

#include "db/Records.h"

// What the event screen has to claim. The reward plans' rules are in utils/RewardsUtils.h.
namespace Utils {

/// What a day's charges must come to for the day to count.
inline constexpr int dailySupplyMinimum = 10;
inline constexpr int vipSignUpLevel = 6;
inline constexpr int haoSignUpLevel = 10;

/// Those that run now, by their start.
Records<CelebrationVO> getCelebrations();
/// A claim key is a celebration's id, possibly followed by ":" and a tier's weight or a day.
bool isEventComplete(const QString& claimKey);
/// One of the tiers is reached and unclaimed.
bool IsConmuse(const Values& tiers, const QString& celebrationId);
/// The run of days within the celebration that ends today, or yesterday while today falls short.
int getDailyStatCount(const Ref<ObjectVO>& perDay, const Ref<CelebrationVO>& celebration, double minimum = 0);
/// A day of that run is unclaimed.
bool isDailySupply(const Ref<ObjectVO>& perDay, const Ref<CelebrationVO>& celebration, double minimum = 0);
/// The celebration has something to claim.
bool hasRewardWaiting(const Ref<CelebrationVO>& celebration);
/// A once-only or daily celebration has something to claim.
bool isEventsClick();
/// Anything on the event screen has.
bool isEventUnAccept();

/// Today's place in the run of days with a login, from 1.
int getloginSignDay();
/// The draws left today; may be negative.
int getLoginSignTimes();

// Today's sign-in is still open.
bool isStickup();
bool isVipStickup();
bool isHaoStickup();

/// An active month card has not paid out today.
bool isMonthAvailable();
/// The player has an active month card.
bool isMontherPlayer();

} // namespace Utils
