#pragma once

#include "plugin/sdk/ISDK.h"

/// Reminders of the banquets and the timed campaigns, for what is left of today and the three days after.
std::vector<LocalNotification> plannedNotifications();
