/*
 * Tells whether a goal is claimed and fills in the text of its condition.
 */
#include "game/common/Goals.h"

#include "game/Game.h"

namespace Goals {
namespace {

QString warName(const QString& number) {
    const auto record = App::db->getDataById("war_" + number);
    return record ? record->name : number;
}

} // namespace

bool isClaimed(const FestivityGoal& goal) {
    return App::db->passport->festivityitems.contains(goal.id);
}

QString textOf(const Utils::GoalProgress& progress, const Ref<FestivityCondVO>& condition) {
    if (!progress.info || !condition)
        return {};
    const QString first = toText(orZero(progress.info->param1));
    const QString second = toText(orZero(progress.info->param2));
    // A copy, because replace() changes the string in place and the record has to keep its
    // placeholders.
    QString text = condition->desc;
    // Here the numbers stand for names: 3 and 2 look up war_3 and war_3.2.
    if (condition == FestivityCondEnum::WARBREAK())
        return text.replace("{param1}", warName(first)).replace("{param2}", warName(first + u'.' + second));
    return text.replace("{param1}", first).replace("{param2}", second).replace("{now}", toText(orZero(progress.times)));
}

} // namespace Goals
