#pragma once

#include <QDateTime>

// The server's clock and the texts that show times. Times are milliseconds unless named otherwise,
// and calendar days are those of the device's zone.
namespace TimeUtils {

inline constexpr double MINUTE = 60'000;
inline constexpr double HOUR = 60 * MINUTE;
inline constexpr double DAY = 24 * HOUR;

/// The server's now; the device's while there is no server.
double getClientTime();
/// The same on the local calendar.
QDateTime localNow();
QDate dayOf(double time);

/// "2015-03-07 08:05:09", or the day key.
QString toTimeFromLong(double time, bool asDayKey = false);
/// "03/07/15", the key of the player's per-day maps.
QString dayKey(QDate day);
/// Both fall on the same day.
bool isPassData(double a, double b);
/// A record's time is today; an unset one never is.
bool isToday(double seconds);

/// "1天1小时1分1秒"; empty when negative.
QString getCountdownTimeToString(double duration);
QString getCountdownTime(double target);
/// "01:02:05"
QString toTimeString(double seconds);
/// "3分钟前"
QString ReportTime(double seconds);

/// The calendar says that goods bought then may be bought again.
bool ShopCdBuyTimes(double bought, int days);
/// "剩余时间:3天"; empty when the days are over.
QString ShopCountDownTimeToString(int days, double elapsed);

} // namespace TimeUtils
