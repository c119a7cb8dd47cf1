#pragma once

#include "db/Records.h"
#include "game/common/Claim.h"

/// The daily tasks, their chests and the archives.
namespace HomeworkRules {

double activityScore();
/// Those in progress, nearest to their end first; then those not started; then those done.
Records<HomeworkVO> orderedTasks();
Records<StickSettingVO> chests();
Claim chestClaim(int tier);
bool chestWaits();

Records<FestivityArchiveVO> orderedArchives();
/// The first unclaimed step, else the last; nothing for an archive without steps.
Ref<FestivityArchiveItemVO> currentStep(const FestivityArchiveVO& archive);
Claim archiveClaim(const FestivityArchiveVO& archive);
bool archiveWaits();

} // namespace HomeworkRules
