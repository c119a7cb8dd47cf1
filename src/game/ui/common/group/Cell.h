#pragma once

// What the layouts of the cells and rows share.

#include "game/ui/Kit.h"

namespace cell {

inline constexpr const char* ground = "jpg.dialog.默认格子底";
inline constexpr const char* border = "png.dialog.默认格子";
inline constexpr const char* namePlate = "png.index.人物名牌";

/// Where a screen puts its button on a 555 × 156 row.
inline const Place rowButton = at(424, 88, 120, 54);

} // namespace cell
