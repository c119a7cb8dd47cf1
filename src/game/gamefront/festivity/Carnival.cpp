/*
 * Works out the carnival's calendar and what its goals, pages and days have to offer. evaluateDays
 * takes a snapshot of the goals' progress and of which days have begun; Day::pages then groups a
 * day's goals by tag. Whether a goal is claimed is not part of that snapshot: it is asked again on
 * each call.
 */
#include "game/gamefront/festivity/Carnival.h"

#include "base/Clock.h"
#include "core/utils/TimeUtils.h"
#include "game/Game.h"

#include <cmath>

namespace Carnival {
namespace {

constexpr int length = 10;

} // namespace

double endTime() {
    const auto info = App::db->server ? App::db->server->serverinfo : nullptr;
    // The opening time is in seconds and DAY in milliseconds. An opening on the 1st at 15:00 ends
    // on the 11th at 00:00.
    QDateTime end = App::clock->local((info ? orZero(info->open) : 0) * 1000 + length * TimeUtils::DAY);
    end.setTime({0, 0});
    return double(end.toMSecsSinceEpoch());
}

int dayNumber() {
    // For that opening, 18:00 on the 1st is 9.25 days before the end: -9.25 + 10 = 0.75, rounded
    // up to day 1. After the end the number goes on past 10.
    return toInt(std::ceil((TimeUtils::getClientTime() - endTime()) / TimeUtils::DAY + length));
}

Claim Goal::claim() const {
    if (Goals::isClaimed(*info))
        return Claim::Claimed;
    if (info->rewards.empty())
        return Claim::None;
    // Early marks a goal already met whose day has not begun.
    return !progress.isClick ? Claim::Locked : past ? Claim::Ready : Claim::Early;
}

bool Goal::waits() const {
    return claim() == Claim::Ready || claim() == Claim::Early;
}

bool Goal::isHeroGift() const {
    return info->cond && info->cond == FestivityCondEnum::HEROGIFT();
}

GoalList Page::listed() const {
    GoalList goals;
    // A hero gift leaves the list once claimed, but just on the page whose tag uuid is "0".
    for (const Goal& goal : list)
        if (!(tagInfo->uuid == u"0" && goal.isHeroGift() && Goals::isClaimed(*goal.info)))
            goals.push_back(goal);
    return goals;
}

bool Day::waits() const {
    return past && std::ranges::any_of(goals, &Goal::waits);
}

CheckedList<Page> Day::pages() const {
    CheckedList<Page> pages;
    for (const Goal& goal : goals) {
        const auto tag = App::db->get<FestivityTagVO>(goal.progress.tagId);
        if (!tag)
            continue;
        // Pages come in the order in which their tags first appear, and none is created without a
        // goal.
        if (const auto page = std::ranges::find(pages, tag, &Page::tagInfo); page != pages.end())
            page->list.push_back(goal);
        else
            pages.push_back({tag, {goal}});
    }
    return pages;
}

CheckedList<Day> evaluateDays() {
    const int today = dayNumber();
    CheckedList<Day> days;
    for (const auto& record : App::db->festivity) {
        // days.size() is the index of the day being built: the third record sees 2 and counts as
        // begun from day 3 on.
        Day day{.past = today > days.size()};
        for (const auto& goal : record->settings)
            day.goals.push_back({goal, Utils::isFestivityComplete(goal, goal->cond), day.past});
        days.push_back(std::move(day));
    }
    return days;
}

} // namespace Carnival
