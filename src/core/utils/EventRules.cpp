/*
 * Decides what the event screen offers: running celebrations, daily runs, spending tiers, sign-ins
 * and month cards. The rules read the player's record in the database and change nothing. Claims
 * are looked up by key, so the keys built here must match those stored in `celebrations`. Daily
 * rules rest on streak(), which counts back over per-day entries.
 */
#include "core/utils/EventRules.h"

#include "App.h"
#include "core/utils/TimeUtils.h"
#include "db/DataBase.h"
#include "utils/RewardsUtils.h"

namespace Utils {
namespace {

// Takes seconds, while the client time is in milliseconds.
bool isAhead(double seconds) {
    return seconds * 1000 > TimeUtils::getClientTime();
}

bool reaches(const Ref<ObjectVO>& perDay, QDate day, double minimum) {
    const Value entry = valueIn(perDay, TimeUtils::dayKey(day));
    // The entry must be truthy as well, so a missing or zero day fails even with a minimum of 0.
    return entry.truthy() && entry.toNumber() >= minimum;
}

/// The days in a row that reach the minimum, counting back from `last` and not before `first`.
int streak(const Ref<ObjectVO>& perDay, QDate first, QDate last, double minimum) {
    // The number of entries bounds the count, which ends the loop even where old keys match again.
    // With entries for the 3rd, 4th and 5th, `first` on the 4th and `last` on the 5th, the result
    // is 2.
    int days = 0;
    // Day keys repeat every century.
    while (days < entriesOf(perDay).size() && last.addDays(-days) >= first &&
           reaches(perDay, last.addDays(-days), minimum))
        ++days;
    return days;
}

bool hasClaim(const Ref<CelebrationVO>& celebration) {
    const PassportVO& player = *App::db->passport;
    const QString& type = celebration->celetype;
    if (type == u"celetype_dailylogin")
        return isDailySupply(player.stat, celebration);
    if (type == u"celetype_dailysupply")
        return isDailySupply(player.m3stat, celebration, dailySupplyMinimum);
    const bool entitled = type == u"celetype_compensate" || (type == u"celetype_monthlycard" && isMontherPlayer()) ||
                          (type == u"celetype_testsupply" && player.m3history > 0);
    // These types pay once, so the bare id is the claim key.
    return entitled && !isEventComplete(celebration->id);
}

bool hasTierToClaim(const Ref<CelebrationVO>& celebration) {
    const bool tiered = celebration->celetype == u"celetype_consume" || celebration->celetype == u"celetype_supply";
    return tiered && IsConmuse(celebration->rewards, celebration->id);
}

} // namespace

Records<CelebrationVO> getCelebrations() {
    Records<CelebrationVO> running;
    if (!App::db->server)
        return running;
    // Start and end times are in seconds. Both bounds are exclusive.
    const double now = TimeUtils::getClientTime() / 1000;
    for (const auto& celebration : App::db->server->celebrations)
        if (celebration && celebration->starttime < now && now < celebration->endtime)
            running.push_back(celebration);
    std::ranges::stable_sort(running, std::less(), [](const auto& entry) { return toText(entry->starttime); });
    return running;
}

bool isEventComplete(const QString& claimKey) {
    return App::db->passport->celebrations.contains(claimKey);
}

// With progress 500 and tiers of 100, 500 and 1000, of which 100 is claimed, the 500 tier makes
// this true: it is just reached and has no claim under the id, a colon and 500.
bool IsConmuse(const Values& tiers, const QString& celebrationId) {
    const double progress = numberIn(App::db->passport->celestat, celebrationId);
    return std::ranges::any_of(tiers, [&](const Value& tier) {
        const Value weight = tier["weight"];
        return weight.toNumber() <= progress && !isEventComplete(celebrationId + u':' + weight.toString());
    });
}

int getDailyStatCount(const Ref<ObjectVO>& perDay, const Ref<CelebrationVO>& celebration, double minimum) {
    const QDate today = TimeUtils::localNow().date();
    // A day still short of the minimum does not break the run. If Monday and Tuesday reach it and
    // Wednesday is today without an entry, the count starts from Tuesday and gives 2.
    const QDate last = reaches(perDay, today, minimum) ? today : today.addDays(-1);
    return streak(perDay, TimeUtils::dayOf(celebration->starttime * 1000), last, minimum);
}

bool isDailySupply(const Ref<ObjectVO>& perDay, const Ref<CelebrationVO>& celebration, double minimum) {
    // Days are numbered by their place in the run, not by date. With a run of 3 and only day 3
    // claimed, day 2 is found unclaimed.
    for (int day = getDailyStatCount(perDay, celebration, minimum); day > 0; --day)
        if (!isEventComplete(celebration->id + u':' + toText(day)))
            return true;
    return false;
}

bool hasRewardWaiting(const Ref<CelebrationVO>& celebration) {
    return hasClaim(celebration) || hasTierToClaim(celebration);
}

bool isEventsClick() {
    return std::ranges::any_of(getCelebrations(), hasClaim);
}

bool isEventUnAccept() {
    using namespace RewardsUtils;
    return std::ranges::any_of(getCelebrations(), hasTierToClaim) || isEventsClick() || getLoginSignTimes() > 0 ||
           isStickup() || isVipStickup() || isHaoStickup() || isLevelRewards() || isGrowUpRewards() ||
           isTodayConsume() || isTodaySupply();
}

int getloginSignDay() {
    // Counts back from yesterday and adds today, whether or not today has an entry. A missed
    // yesterday therefore gives 1. The 1970 date only serves as a far lower limit.
    return 1 + streak(App::db->passport->stat, QDate(1970, 1, 1), TimeUtils::localNow().date().addDays(-1), 0);
}

int getLoginSignTimes() {
    const PassportVO& player = *App::db->passport;
    const int day = getloginSignDay();
    // Days 1 to 3 give one draw, 4 to 6 two, and later days three. On day 5, with a VIP bonus of 2
    // and 1 already used, 3 are left.
    const int draws = day <= 3 ? 1 : day <= 6 ? 2 : 3;
    const auto vip = player.vip > 0 ? App::db->vip.value(toInt(player.vip)) : nullptr;
    return toInt(draws + (vip ? orZero(vip->daily) : 0) - orZero(player.stickloginsign));
}

bool isStickup() {
    // Open unless the last sign-in falls on today.
    return !TimeUtils::isToday(App::db->passport->sticksignuptime);
}

bool isVipStickup() {
    return App::db->passport->vip >= vipSignUpLevel && !TimeUtils::isToday(App::db->passport->sticksignupviptime);
}

bool isHaoStickup() {
    return App::db->passport->vip >= haoSignUpLevel && !TimeUtils::isToday(App::db->passport->sticksignuphaotime);
}

bool isMonthAvailable() {
    const PassportVO& player = *App::db->passport;
    // Both conditions must hold for the same card: its end lies ahead, and it has no draw entry.
    return std::ranges::any_of(App::db->itemchargemonthly, [&](const auto& card) {
        return isAhead(numberIn(player.monthlycharge, card->id)) && !valueIn(player.monthlydraw, card->id).truthy();
    });
}

bool isMontherPlayer() {
    // One unexpired card is enough, whatever has been drawn.
    return std::ranges::any_of(entriesOf(App::db->passport->monthlycharge),
                               [](const auto& card) { return isAhead(card.second.toNumber()); });
}

} // namespace Utils
