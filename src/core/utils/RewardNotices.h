#pragma once

#include "routes/item.h"

namespace Utils {

/// What the obtained-items alert shows for a reward record: its title and its rows, less those that unlock tasks.
ItemAlertArgs rewardNotice(const Ref<VOBase>& record);

} // namespace Utils
