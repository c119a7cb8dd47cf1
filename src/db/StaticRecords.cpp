/*
 * Defines the types of STATIC_RECORDS, and by separate lines those in neither list; CACHE_RECORDS
 * is not expanded here.
 */
#include "base/RecordDefinition.h"
#include "db/Records.h"

DEFINE_RECORD(VOBase, "")
DEFINE_RECORD(AdventureGameVO, "")
DEFINE_RECORD(BagItemVO, "")
DEFINE_RECORD(CharVO, "")
DEFINE_RECORD(FestivityGoal, "")
DEFINE_RECORD(FighterRow, "")
DEFINE_RECORD(ItemVO, "")
DEFINE_RECORD(QualityVO, "")
DEFINE_RECORD(RewardRow, "")
DEFINE_RECORD(RewardVO, "")
STATIC_RECORDS(DEFINE_RECORD)
