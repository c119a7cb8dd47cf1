#pragma once

#include "db/Records.h"

namespace Tournament {

inline constexpr int boardSize = 10;

struct Standing {
    QString name;
    /// Nothing leaves the points blank.
    std::optional<double> points;

    bool operator==(const Standing&) const = default;
};
using Standings = CheckedList<Standing>;

/// Every member of the live board, the best first.
Standings liveStandings(const ServerVO& server);
Standings lastStandings(const ServerVO& server);
/// The week's ten best.
Standings weeklyStandings(const ServerVO& server);
/// Cut or filled up to the board's ten rows.
Standings boardOf(const Standings& standings);

/// The price of the next use; nothing when all are used.
Ref<EnhanceCostVO> nextCost(const QualifierEhanceVO& boost, const PassportVO& player);
QString boostQuestion(const QualifierEhanceVO& boost, const EnhanceCostVO& cost);

} // namespace Tournament
