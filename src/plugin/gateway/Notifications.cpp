/*
 * Plans local reminders from the banquet and campaign tables, up to four for each row, one a day.
 * Both tables go through the same helper, which differs only in the start time and in which of the
 * hero's lines becomes the title.
 */
#include "plugin/gateway/Notifications.h"

#include "core/utils/TimeUtils.h"
#include "game/Game.h"

std::vector<LocalNotification> plannedNotifications() {
    constexpr int days = 4;
    const double now = TimeUtils::getClientTime();
    const double midnight = now - TimeUtils::localNow().time().msecsSinceStartOfDay();
    std::vector<LocalNotification> planned;

    const auto remind = [&](const char* kind, const auto& row, double hour, double minute, QString HeroVO::*word) {
        // Without heroes nothing is planned, as pick() would have none to return.
        for (int day = 0; day < days && !App::db->hero.empty(); ++day) {
            const double time =
                midnight + day * TimeUtils::DAY + orZero(hour) * TimeUtils::HOUR + orZero(minute) * TimeUtils::MINUTE;
            // Times already past are left out: at 13:00 a row for 12:00 gives three reminders,
            // from tomorrow on.
            if (time <= now)
                continue;
            const HeroVO& hero = *App::random->pick(App::db->hero);
            QString text = row->desc;
            if (const auto mark = text.indexOf("$hero"); mark >= 0)
                text.replace(mark, 5, hero.name);
            // Ids run from 1 across both tables, since the size is read before the new entry is
            // added.
            planned.push_back({time, "『" + hero.*word + "』", text + " [可设置关闭提醒]",
                               Value::object({{kind, row->id}, {"hero", hero.id}}), int(planned.size()) + 1});
        }
    };
    for (const auto& banquet : App::db->stickcallback)
        remind("stick", banquet, banquet->starttime, 0, &HeroVO::stickword);
    for (const auto& campaign : App::db->campaign)
        remind("campaign", campaign, campaign->starthour, campaign->startmin, &HeroVO::skillword);
    return planned;
}
