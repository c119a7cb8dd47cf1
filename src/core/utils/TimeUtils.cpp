/*
 * Supplies the current time, corrected by the server's, and turns times and durations into day
 * keys and display texts. `getClientTime` is the base: `localNow`, `isToday`, the countdown to a
 * target and the elapsed-time text all read it, so they agree with each other. Units differ
 * between functions, some taking milliseconds and others seconds, so check the parameter before
 * calling.
 */
#include "core/utils/TimeUtils.h"

#include "App.h"
#include "base/Clock.h"
#include "db/DataBase.h"

#include <cmath>

namespace TimeUtils {
namespace {

QString twoDigits(qint64 number) {
    return QString::number(number).rightJustified(2, u'0');
}

} // namespace

// The server's time is in seconds; the device's time since `clienttime` is added in milliseconds.
// Without a server record, or with a field unset, the sum is NaN and the device's clock is used.
double getClientTime() {
    const double device = App::clock->now();
    const ServerVO* server = App::db->server.get();
    const double time = server ? server->servertime * 1000 + (device - server->clienttime) : unsetNumber;
    return std::isnan(time) ? device : time;
}

QDateTime localNow() {
    return App::clock->local(getClientTime());
}

QDate dayOf(double time) {
    return App::clock->local(orZero(time)).date();
}

QString toTimeFromLong(double time, bool asDayKey) {
    return asDayKey ? dayKey(dayOf(time)) : App::clock->local(orZero(time)).toString(u"yyyy-MM-dd HH:mm:ss");
}

QString dayKey(QDate day) {
    return day.toString(u"MM/dd/yy");
}

bool isPassData(double a, double b) {
    return dayOf(a) == dayOf(b);
}

bool isToday(double seconds) {
    return isPassData(seconds * 1000, getClientTime());
}

// 90000 ms gives "1分30秒". A unit appears only when more than one whole unit is left, so exactly 60
// seconds stays "60秒". Negative durations give an empty text.
QString getCountdownTimeToString(double duration) {
    qint64 left = toInt64(std::floor(duration / 1000));
    if (left < 0)
        return {};
    QString text;
    for (const auto& [seconds, unit] : {std::pair(86400, "天"), std::pair(3600, "小时"), std::pair(60, "分")}) {
        if (left > seconds) {
            text += QString::number(left / seconds) + unit;
            left %= seconds;
        }
    }
    return text + QString::number(left) + "秒";
}

QString getCountdownTime(double target) {
    return getCountdownTimeToString(target - getClientTime());
}

// 3725 gives "01:02:05". Negative input shows as zero, and hours run on past 24.
QString toTimeString(double seconds) {
    const qint64 whole = std::max<qint64>(toInt64(seconds), 0);
    return twoDigits(whole / 3600) + u':' + twoDigits(whole / 60 % 60) + u':' + twoDigits(whole % 60);
}

// Only the largest full unit is shown: 7300 seconds ago gives "2小时前". A time in the future counts
// as 0 seconds ago.
QString ReportTime(double seconds) {
    const double elapsed = std::max(orZero(getClientTime() - seconds * 1000), 0.0);
    for (const auto& [length, unit] : {std::pair(DAY, "天前"), std::pair(HOUR, "小时前"), std::pair(MINUTE, "分钟前")})
        if (elapsed >= length)
            return toText(std::floor(elapsed / length)) + unit;
    return toText(std::floor(elapsed / 1000)) + "秒前";
}

bool ShopCdBuyTimes(double bought, int days) {
    const double now = getClientTime();
    const QDate today = dayOf(now);
    const QDate then = dayOf(bought);
    return today.year() > then.year() || (today.month() > then.month() && now - bought > (days - 1.0) * DAY) ||
           today.day() - then.day() > days;
}

// Three days less 1500 elapsed minutes leave 2820, shown as one day. Under a minute the text is
// empty.
QString ShopCountDownTimeToString(int days, double elapsed) {
    const qint64 left = qint64(days) * 24 * 60 - toInt(elapsed / MINUTE);
    for (const auto& [minutes, unit] : {std::pair(24 * 60, "天"), std::pair(60, "小时"), std::pair(1, "分钟")})
        if (left >= minutes)
            return "剩余时间:" + QString::number(left / minutes) + unit;
    return {};
}

} // namespace TimeUtils
