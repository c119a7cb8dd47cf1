/*
 * Places a guided task relative to the player by comparing task numbers. Level rewards start
 * chains of consecutively numbered tasks; a player without a current task is placed just before
 * the next chain ahead.
 */
#include "game/gamefront/index/FeatureLocks.h"

#include "game/Game.h"

namespace {

Records<TaskVO> chainsStartedBy(const LevelRewardVO& reward) {
    Records<TaskVO> heads;
    // Rewards that are not tasks fail the cast and are left out.
    for (const auto& row : reward.rewards)
        if (const auto task = row->item.as<TaskVO>())
            heads.push_back(task);
    return heads;
}

/// Nothing when no task lies ahead.
Ref<TaskVO> lastTaskReached(const PassportVO& player) {
    if (const auto current = player.taskDict())
        return current;
    for (const auto& reward : App::db->levelreward) {
        if (toInt(reward->uuid) <= player.level)
            continue;
        // Takes the task just before the next chain's head: a head at position 12 gives the task
        // at 11. Without such a task the search goes on to the next reward.
        if (const auto before = App::db->task.value(App::db->task.indexOf(chainsStartedBy(*reward).value(0)) - 1))
            return before;
    }
    return {};
}

bool chainHolds(const TaskVO& head, const QString& taskId) {
    // Walks up from the head until the wanted task, the one marked over, or a gap in the numbers.
    // With head 5 and task 8 marked over, tasks 5 to 8 belong and 9 does not.
    for (int number = toInt(head.uuid); const auto task = App::db->get<TaskVO>("task_" + QString::number(number));
         ++number)
        if (task->id == taskId || task->over)
            return task->id == taskId;
    return false;
}

} // namespace

bool isTaskReached(const QString& taskId, const PassportVO& player) {
    const auto task = App::db->get<TaskVO>(taskId);
    const auto last = lastTaskReached(player);
    // An unknown id is never reached. With last at 14, task 14 counts and 15 does not.
    return task && (!last || toInt(task->uuid) <= toInt(last->uuid));
}

QString levelOfTask(const QString& taskId) {
    for (const auto& reward : App::db->levelreward)
        for (const auto& head : chainsStartedBy(*reward))
            if (chainHolds(*head, taskId))
                return reward->uuid;
    return {};
}
