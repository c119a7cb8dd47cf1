#pragma once

#include "base/Value.h"

// A bet or a draw of either lottery travels as its numbers joined by ":".
namespace Bets {

using Picks = CheckedList<int>;

inline constexpr int hourlyDigits = 3;

/// None for an empty text or "0".
Picks parse(const QString& bet);
QString textOf(const Picks& picks, const QString& separator = ":");
Picks ascending(Picks picks);
/// 1 to `highest`.
Picks upTo(int highest);
QString buttonSkin(bool betStands);

} // namespace Bets
