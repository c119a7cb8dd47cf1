/*
 * Answers whether something is open, drawable, unbought or achieved by comparing the cached
 * passport with the static records and the clock. `isFestivityComplete` picks a rule by the goal's
 * condition and leaves plain counts to `countFor`, which uses the public counting functions
 * further down. The clock questions go through `TimeUtils::localNow`, so they follow the server's
 * time where it is known. Nothing is stored, so callers must ask again when the time or the
 * passport changes.
 */
#include "core/utils/Progress.h"

#include "App.h"
#include "core/utils/Levels.h"
#include "core/utils/TimeUtils.h"
#include "db/DataBase.h"
#include "db/enum/Enums.h"

#include <cmath>

namespace Utils {
namespace {

using Cond = FestivityCondEnum;

/// The battle "war_3.10" is at or past war 3, battle 10, and past war 3, battle 9: two whole numbers, not a fraction.
bool hasReached(const QString& battleId, double war, double battle) {
    const QString position = battleId.section(u'_', 1);
    if (position.isEmpty())
        return false;
    // At "war_3.10", a goal of war 2 is met whatever its battle, war 3 battle 10 is met, and war 3
    // battle 12 is not.
    const double reachedWar = toNumber(position.section(u'.', 0, 0));
    return reachedWar > war || (reachedWar == war && toNumber(position.section(u'.', 1)) >= battle);
}

/// For the goals that are met by reaching `param1`; unset for the others.
double countFor(const FestivityGoal& goal, const Ref<FestivityCondVO>& condition) {
    const PassportVO& player = *App::db->passport;
    if (condition == Cond::M3())
        return orZero(player.m3);
    if (condition == Cond::HEROPINK())
        return getHeroCountByQuality("0");
    if (condition == Cond::HEROGOLD())
        return getHeroCountByQuality("4");
    if (condition == Cond::EQUIPUPGRADE())
        return getEquipCountByLevel(goal.param2);
    if (condition == Cond::LEVELUP())
        return orZero(player.level);
    if (condition == Cond::EQUIPQUALIFY())
        return getEquipCountByQuality("0");
    if (condition == Cond::TECHSTARS())
        return player.techstars.size();
    // Unset is NaN, so the caller's `>=` is false and an unknown condition never counts as met.
    return unsetNumber;
}

} // namespace

// Both ends of the range count. A level without a shop entry is passed over, and a missing or zero
// purchase count means not bought.
bool isBuyVipItem(int low, int high) {
    return std::ranges::any_of(App::db->vip, [&](const auto& vip) {
        const int level = toInt(vip->uuid);
        return low <= level && level <= high && vip->shop &&
               !valueIn(App::db->passport->shoptimes, vip->shop->id).truthy();
    });
}

bool getWarStarStatus(const Ref<WarVO>& war) {
    if (!war)
        return false;
    const PassportVO& player = *App::db->passport;
    double stars = 0;
    for (const auto& battle : war->battles)
        if (const auto won = battle ? player.getWarstar(battle->id) : nullptr)
            stars += orZero(won->amount);
    // Draws are recorded under the war's id and the reward's number from 1, as in "war_3,1". The
    // number goes up before the null check, so an empty slot still uses one and later rewards keep
    // theirs.
    for (int number = 0; const auto& reward : war->rewards) {
        const bool drawn = player.warstardraw.contains(war->id + u',' + toText(++number));
        if (reward && reward->stars <= stars && !drawn)
            return true;
    }
    return false;
}

// The start hour is included and the end hour is not: a window from 12 to 14 closes at 14:00
// sharp.
int getStickCallback() {
    const int hour = TimeUtils::localNow().time().hour();
    for (const auto& window : App::db->stickcallback)
        if (window->starttime <= hour && hour < window->endtime)
            return hasKey(App::db->passport->stickcallback, window->id) ? 2 : 1;
    return 0;
}

// With a start at 20:00 and a duration of 120 minutes, the boss is open from 20:00 to 20:30 and
// from 21:30 to 22:00. At 20:10 the result is plus 20 minutes, at 21:00 minus 30 minutes, and
// before 20:00 or from 22:00 on it is 0, all in milliseconds.
double isWorldBossStart() {
    using namespace TimeUtils;
    constexpr double window = 30 * MINUTE;
    const auto boss = CampaignEnum::WORLDBOSS();
    if (!boss)
        return 0;
    const double now = localNow().time().msecsSinceStartOfDay();
    const double start = orZero(boss->starthour) * HOUR + orZero(boss->startmin) * MINUTE;
    const double left = start + boss->duration * MINUTE - now;
    if (now >= start && now - start < window)
        return std::floor(start + window - now);
    // Callers look again at the very instant that the second window opens.
    if (left > 0 && left <= window)
        return std::floor(left);
    return now > start && left > window ? std::floor(window - left) : 0;
}

GoalProgress isFestivityComplete(const Ref<FestivityGoal>& goal, const Ref<FestivityCondVO>& condition) {
    const PassportVO& player = *App::db->passport;
    GoalProgress progress{.info = goal};
    if (!goal || !condition)
        return progress;
    if (condition->festivitytag)
        progress.tagId = condition->festivitytag->id;

    // Conditions with a server statistic are settled first, whichever condition they are. A count
    // of zero never meets the goal, even when `param1` is 0.
    if (condition->stat) {
        progress.times = numberIn(player.festivitystat, condition->uuid);
        progress.isClick = progress.times != 0 && progress.times >= goal->param1;
    } else if (condition == Cond::DEFAULT() || condition == Cond::HEROGIFT() || condition == Cond::DISCOUNTBUY()) {
        progress.isClick = true;
    } else if (condition == Cond::WARBREAK()) {
        progress.isClick = hasReached(player.currentwar, goal->param1, orZero(goal->param2));
    } else if (condition == Cond::LADDERRANK()) {
        // A smaller rank is better, and 0 stands for no rank. With `param1` 10, rank 5 meets the
        // goal while 11 and 0 do not.
        progress.times = orZero(player.ladderrank);
        progress.isClick = progress.times >= 1 && progress.times <= goal->param1;
    } else {
        progress.times = countFor(*goal, condition);
        progress.isClick = progress.times >= goal->param1;
    }
    return progress;
}

int getHeroCountByQuality(const QString& uuid) {
    return int(std::ranges::count_if(App::db->passport->playerheroList(), [&](const auto& hero) {
        const Ref<HeroVO> record = hero->templateDict();
        if (!record || !record->cat)
            return false;
        // A hero past stage 0 is judged by its stage's quality, so it may count under another
        // grade than its static record has.
        const auto quality = hero->stage > 0 ? stageQuality(record, hero->stage) : record->cat->quality;
        return quality && quality->uuid == uuid;
    }));
}

// Compares the raw amount of stage × 1000 + level, so 1000 counts everything from stage 1 up.
int getEquipCountByLevel(double amount) {
    return int(std::ranges::count_if(App::db->passport->equipList(),
                                     [&](const auto& stack) { return stack->amount >= amount; }));
}

int getEquipCountByQuality(const QString& uuid) {
    return int(std::ranges::count_if(App::db->passport->equipList(), [&](const Ref<ZitemVO>& stack) {
        const auto equip = App::db->get<EquipVO>(stack->item);
        return equip && equip->quality && equip->quality->uuid == uuid;
    }));
}

} // namespace Utils
