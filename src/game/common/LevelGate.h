#pragma once

#include "db/RecordTypes.h"

/// Whether the player may use a feature that opens at that level. If not, a toast says so.
[[nodiscard]] bool passLevelGate(double level);
/// A feature without a record is open.
[[nodiscard]] bool passLevelGate(const Ref<DialogVO>& feature);
