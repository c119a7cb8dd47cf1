#pragma once

#include "core/utils/Delay.h"
#include "core/utils/EventRules.h"
#include "core/utils/Holdings.h"
#include "core/utils/Levels.h"
#include "core/utils/ListSort.h"
#include "core/utils/Progress.h"
#include "core/utils/RewardNotices.h"
#include "core/utils/Search.h"
#include "core/utils/Text.h"
