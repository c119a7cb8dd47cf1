#pragma once

#include "db/Records.h"

/// A cell of the line-up strip: an open position, or the lock that follows the last of them.
struct LineUpEntry {
    /// Empty for an empty position and for the lock.
    QString heroId;
    bool locked = false;
    /// The player level that opens the lock; unset when no position is left to open.
    double level = unsetNumber;
};

namespace LineUp {

/// The leading positions that the player's level has reached, then one lock.
CheckedList<LineUpEntry> countNum(const PassportVO& player, const Records<StagePosVO>& stages);

/// The positions of the fighters' line-up.
Records<StagePosVO> stages();
/// An entry of `stagefighter` is a key in the player's own record and the hero itself in another's.
Ref<PlayerHeroVO> heroOf(const PassportVO& player, const Value& entry);
/// -1 for a hero outside the line-up.
int positionOf(const PassportVO& player, const Value& entry);
/// The nearest position in that direction that holds a hero, or -1.
int neighbour(const PassportVO& player, int position, int step);

} // namespace LineUp
