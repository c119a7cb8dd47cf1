/*
 * Works out the order and the claim states of the daily tasks, chests and archives from the
 * player's record and the static tables. Nothing is stored here, so each call reflects the data of
 * the moment. The two `...Waits` functions ask the same claim functions that the rows use, so a
 * mark and its buttons agree.
 */
#include "game/gamefront/bonus/HomeworkRules.h"

#include "game/Game.h"
#include "game/common/Goals.h"

namespace HomeworkRules {

double activityScore() {
    const PassportVO& player = *App::db->passport;
    double score = 0;
    // A task without an entry adds nothing; the others add their score for each time done.
    for (const auto& task : App::db->homework)
        if (const auto entry = player.getHomework(task->id))
            score += orZero(task->score * entry->amount);
    return score;
}

Records<HomeworkVO> orderedTasks() {
    enum Group { InProgress, NotStarted, Done };
    Records<HomeworkVO> tasks = App::db->homework;
    // Pairs compare by group first and then by number. A task with 3 of 5 done gives (InProgress,
    // 2) and precedes one that lacks 4, while both precede any unstarted task. Equal pairs keep
    // the table's order.
    std::ranges::stable_sort(tasks, std::less(), [](const Ref<HomeworkVO>& task) {
        const double times = orZero(task->times);
        const auto entry = App::db->passport->getHomework(task->id);
        if (!entry)
            return std::pair(NotStarted, times);
        const double missing = times - orZero(entry->amount);
        return missing > 0 ? std::pair(InProgress, missing) : std::pair(Done, times);
    });
    return tasks;
}

Records<StickSettingVO> chests() {
    const auto programme = StickEnum::HOMEWORK();
    return programme ? programme->settings : Records<StickSettingVO>();
}

// `tier` counts from 0 and must be an index into `chests()`.
Claim chestClaim(int tier) {
    const bool claimed = valueIn(App::db->passport->stickhomework, "stick_homework." + toText(tier)).truthy();
    return claimOf(claimed, activityScore() >= chests()[tier]->require, Claim::Early);
}

bool chestWaits() {
    for (int tier = 0; tier < chests().size(); ++tier)
        if (chestClaim(tier) == Claim::Ready)
            return true;
    return false;
}

Records<FestivityArchiveVO> orderedArchives() {
    Records<FestivityArchiveVO> archives = App::db->festivityarchive;
    std::ranges::stable_sort(archives, std::less(), [](const auto& archive) { return toInt(archive->uuid); });
    return archives;
}

Ref<FestivityArchiveItemVO> currentStep(const FestivityArchiveVO& archive) {
    for (const auto& step : archive.settings)
        if (!Goals::isClaimed(*step))
            return step;
    return archive.settings.value(archive.settings.size() - 1);
}

Claim archiveClaim(const FestivityArchiveVO& archive) {
    const auto step = currentStep(archive);
    // When all steps are claimed, `currentStep` gives the last one, so the archive counts as
    // claimed.
    return step ? claimOf(Goals::isClaimed(*step), Utils::isFestivityComplete(step, archive.cond).isClick)
                : Claim::None;
}

bool archiveWaits() {
    return std::ranges::any_of(App::db->festivityarchive,
                               [](const auto& archive) { return archiveClaim(*archive) == Claim::Ready; });
}

} // namespace HomeworkRules
