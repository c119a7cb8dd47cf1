#pragma once

#include "db/Records.h"

namespace Worship {

/// Nothing while the server names none.
Ref<PassportVO> idol();
bool playerIsIdol();

/// In the order of the chest's frames.
enum class Chest { Closed, Ready, Opened };
Chest stateOf(const WorshipSettingVO& chest);

struct Claim {
    /// Missing beyond the last day.
    Ref<WorshipSettingVO> step;
    bool allowed = false;
    /// From 1; 0 for a chest.
    int day = 0;
};

/// Of "worship_member", "worship_boss" or a chest. A daily reward stays on show for the day on which it was claimed.
Claim claimOf(const QString& id);

} // namespace Worship
