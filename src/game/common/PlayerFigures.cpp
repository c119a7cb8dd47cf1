/*
 * Turns the player's raw numbers into short amounts, progress within a level, remaining fights and
 * countdowns.
 */
#include "game/common/PlayerFigures.h"

#include "core/utils/TimeUtils.h"
#include "game/Game.h"
#include "game/common/Belongings.h"

#include <cmath>

namespace {

struct LevelProgress {
    double earned = 0, need = 0;
};

LevelProgress progressOf(double exp) {
    // Pays for one level after another: 120 against costs of 100 and 150 leaves 20 of 150.
    double left = orZero(exp);
    for (const auto& level : ExpConfigEnum::PASSPORT()->exps) {
        if (left < level->exp)
            return {left, level->exp};
        left -= level->exp;
    }
    return {};
}

} // namespace

ShortAmount shortCopper(double copper) {
    // The negated test also catches NaN, which would fail a plain comparison.
    if (!(copper > 9999))
        return {toText(orZero(copper))};
    // Cuts instead of rounding: 12,999 gives 1.2 and 1,239,999 gives 123.
    return {toText(copper > 999'999 ? std::floor(copper / 10'000) : std::floor(copper / 1000) / 10), true};
}

ShortAmount NumberToMillion(double amount) {
    if (!(amount > 10'000))
        return {QString::number(toInt(amount))};
    const qint64 tenths = toInt64(amount / 1000);
    const QString whole = QString::number(tenths / 10);
    // Only exact multiples of 10,000 lose the decimal: 20,000 gives 2, but 20,100 gives 2.0.
    return {std::fmod(amount, 10'000) == 0 ? whole : whole + u'.' + QString::number(tenths % 10), true};
}

double countExpValue(double exp) {
    const auto [earned, need] = progressOf(exp);
    // A need of 0 means that the last level is passed, which shows as full and avoids dividing by
    // 0.
    return need > 0 ? earned / need : 1;
}

QString countExpStr(double exp) {
    const auto [earned, need] = progressOf(exp);
    return toText(earned) + u'/' + toText(need);
}

int ladderFightsLeft(const PassportVO& player) {
    const auto vip = vipAt(player.vip);
    return vip ? std::max(0, toInt(vip->pvp - orZero(player.freeladder))) : 0;
}

double freeRecruitmentIn(const PassportVO& player) {
    return std::ceil(std::min(orZero(player.wanli), orZero(player.adviser)) * 1000 - TimeUtils::getClientTime());
}

Refill refillOf(double amount, int cap, int perHour, QTime now) {
    if (amount >= cap)
        return {"00:00:00", "已满"};
    // Reaches 0 in the last second of the hour.
    const double next = (59 - now.minute()) * 60 + 59 - now.second();
    // The coming refill is already in `next`. With 3 missing at 2 an hour, two refills are needed,
    // so one more hour is added.
    const double laterRefills = std::ceil((cap - orZero(amount)) / perHour) - 1;
    return {TimeUtils::toTimeString(next), TimeUtils::toTimeString(laterRefills * 3600 + next)};
}
