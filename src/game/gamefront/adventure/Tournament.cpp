/*
 * Turns server records into what the tournament screens show. Three functions bring the live
 * board, the last result and the weekly scores into one form, a name with optional points.
 * boardOf() fits such a list to the board's fixed size, and the last two functions find and
 * describe the price of a boost.
 */
#include "game/gamefront/adventure/Tournament.h"

#include "game/common/Contests.h"

namespace Tournament {
namespace {

constexpr int podium = 3;
constexpr double weeklyPointsWhenMissing = 10;

Standings bestFirst(Standings standings) {
    // An empty optional compares as less than any number, so standings without points go last.
    // Equal points keep their order.
    std::ranges::stable_sort(standings, std::greater(), &Standing::points);
    return standings;
}

} // namespace

Standings liveStandings(const ServerVO& server) {
    Standings standings;
    for (const auto& member : server.qualifierboardList())
        standings.push_back({member->name, orZero(member->score)});
    return bestFirst(standings);
}

Standings lastStandings(const ServerVO& server) {
    Standings standings;
    for (const Value& row : server.qualifierresult) {
        // Typed records keep their points under "score", other rows under "integral".
        const double points = orZero(row[row.as<RoomMemberVO>() ? "score" : "integral"].toNumber());
        // A -1 becomes absent points, so the row shows no number at all. The rows stay in the
        // order the server gave.
        standings.push_back({row["name"].text(), points == -1 ? std::nullopt : std::optional(points)});
    }
    return standings;
}

Standings weeklyStandings(const ServerVO& server) {
    Standings standings;
    for (const QString& name : server.qualifierweeklyList())
        standings.push_back({name, numberIn(server.qualifierweekly, name)});
    standings = Contests::firstOf(bestFirst(standings), boardSize);
    // Done after sorting and cutting, so a score of 0 is still ranked as 0 although it shows as
    // 10.
    for (Standing& standing : standings)
        if (standing.points == 0)
            standing.points = weeklyPointsWhenMissing;
    return standings;
}

Standings boardOf(const Standings& standings) {
    Standings board = Contests::firstOf(standings, boardSize);
    // Chosen before the loop makes the board longer. With one standing, places two and three read
    // "无排名" with 0 and the rest are blank; with four, the remaining rows have no name but show 0.
    const Standing filler = board.size() >= podium ? Standing{{}, 0} : Standing{};
    while (board.size() < boardSize)
        board.push_back(board.size() < podium ? Standing{"无排名", 0} : filler);
    return board;
}

Ref<EnhanceCostVO> nextCost(const QualifierEhanceVO& boost, const PassportVO& player) {
    // The number stored for this boost is the index of its next price: 2 picks the third. Past the
    // end of the list value() gives null, which buyBoost() reads as used up.
    return boost.costs.value(player.get("qualifierenhance" + boost.uuid).toInt());
}

QString boostQuestion(const QualifierEhanceVO& boost, const EnhanceCostVO& cost) {
    const QString gain = "提升能力" + percentText(boost.enhance) + "%。";
    if (!isNonZero(cost.amount))
        return gain + "本次加强免费";
    return gain + "是否花费" + toText(cost.amount) + (cost.costtype ? cost.costtype->name : QString());
}

} // namespace Tournament
