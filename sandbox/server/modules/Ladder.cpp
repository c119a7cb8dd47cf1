/*
 * Runs the ranking ladder, where players and robots hold ranks and a win takes over the better
 * one. A rank without a player belongs to a robot, described by the band of ranks it falls in. The
 * list of opponents is worked out anew for each request, both to show it and to check a challenge.
 * At the change of day the player's rank is set aside, and the daily reward is paid by that rank,
 * whatever happens on the ladder afterwards.
 */
#include "server/frame/Module.h"
#include "server/world/Duel.h"
#include "server/world/Fight.h"
#include "server/world/Holdings.h"

namespace sandbox {
namespace {

constexpr int opponents = 4, clearingPrice = 10, cooldownAfterDefeat = 120;

/// Nothing where a robot stands.
Ref<PassportVO> holderOf(const Turn& turn, int rank) {
    for (const auto& player : turn.realm.everyone())
        if (player->ladderrank == rank)
            return player;
    return nullptr;
}

// Bands include both ends. A rank outside all of them fails the call, so callers can use the
// result without a check.
template <class Band>
Ref<Band> bandOf(const Records<Band>& bands, double rank) {
    const auto found =
        std::ranges::find_if(bands, [=](const auto& band) { return band->from <= rank && rank <= band->to; });
    Turn::require(found != bands.end());
    return *found;
}

Value rowOf(const Turn& turn, int rank, const QString& relation) {
    const auto holder = holderOf(turn, rank);
    const bool isRival = turn.realm.rivals.contains(holder);
    // A robot is sent as the id of its band, a rival as the record itself, and any other player as
    // a public extract.
    const Value passport =
        !holder ? Value(bandOf(turn.db.ladder, rank)->id) : Value(isRival ? holder : publicRecordOf(*holder));
    return Value::object({{"ladderrank", rank}, {"passport", passport}, {"relation", relation}});
}

/// Some ranks above the player's (near the top, below it too), and those ahead whom a ladder report names.
std::map<int, QString> contestOf(const Turn& turn) {
    const int own = toInt(turn.player().ladderrank), step = std::max(1, own / 6);
    std::map<int, QString> contest{{own, "self"}};
    for (int index = 0, below = own; index < opponents; ++index) {
        // From rank 30 the step is 5 and the opponents are 29, 24, 19 and 14. From rank 3 they are
        // 2 and 1, then 4 and 5 in place of ranks that do not exist.
        const int above = own - 1 - index * step;
        contest[above >= 1 ? above : ++below] = "opponent";
    }
    for (const auto& report : turn.player().reportsList())
        if (const auto other = turn.realm.playerOf(report->competitorid);
            other && report->type == u"reporttype_ladder" && other->ladderrank < own)
            contest[toInt(other->ladderrank)] = "enemy";
    // Being keyed by rank, the map yields rows from the best rank down and no rank twice; an enemy
    // replaces an opponent at the same rank.
    return contest;
}

Values contestRows(const Turn& turn) {
    Values rows;
    for (const auto& [rank, relation] : contestOf(turn))
        rows.push_back(rowOf(turn, rank, relation));
    return rows;
}

void list(Call& call) {
    call.bareList = contestRows(call);
}

void listTopTen(Call& call) {
    call.bareList.emplace();
    for (int rank = 1; rank <= 10; ++rank)
        call.bareList->push_back(rowOf(call, rank, "top10"));
}

Ref<PKResultVO> fightFor(Call& call, int rank) {
    PassportVO& player = call.player();
    spendAttempt(call, player.freeladder, call.vip()->pvp, player.laddercdtime);
    const auto holder = holderOf(call, rank);
    const LineUp defenders = holder ? lineUpOf(call.db, *holder) : lineUpOf(call.db, *bandOf(call.db.ladder, rank));
    const auto result = fight(lineUpOf(call.db, player), defenders, call.realm.random);
    const bool won = result->winner == 1;
    call.give("attruse_score", won ? 100 : 30);
    if (!won) {
        player.laddercdtime = call.now() + cooldownAfterDefeat;
    } else if (rank < player.ladderrank) {
        if (holder) {
            // The holder takes the player's old rank before the player's own is overwritten. After
            // a win from 30 against 14, the holder stands at 30 and the player at 14.
            holder->ladderrank = player.ladderrank;
            reportDefeat(call, "ladder", *holder, toText(holder->ladderrank));
        }
        player.ladderrank = rank;
    }
    return result;
}

void execute(Call& call) {
    const int rank = call.integer(0);
    // Ranks may have moved since the player saw the list, so the target is checked against a fresh
    // one. A stale target costs no attempt and is answered with an error record.
    if (contestOf(call).contains(rank) && rank != call.player().ladderrank) {
        call.result(fightFor(call, rank));
    } else {
        const auto outdated = Ref<ErrorCodeVO>::make();
        outdated->id = "ladder_execute.2";
        call.result(outdated);
    }
    // Built after the fight, so it shows the new ranks.
    call.answer.set("list", Value::list(contestRows(call)));
}

void clearCooldown(Call& call) {
    // Without a running cooldown there is nothing to clear, and so nothing to pay for.
    call.require(call.player().laddercdtime > call.now());
    call.pay("attruse_m2", clearingPrice);
    call.player().laddercdtime = 0;
}

void accept(Call& call) {
    // The band is found by the rank set aside at the change of day. Resetting it to 0 stops a
    // second claim as long as no band reaches down to 0.
    call.give(bandOf(call.db.ladderscore, call.player().ladderrankbefore)->rewards);
    call.player().ladderrankbefore = 0;
}

void newDay(Turn& turn) {
    turn.player().freeladder = 0;
    // Below the activity's level no rank is set aside, so no reward falls due from it.
    if (turn.player().level >= turn.find<ActivityVO>("activity_ladder")->level)
        turn.player().ladderrankbefore = turn.player().ladderrank;
}

const Module ladder("ladder", {.calls = {{"accept", accept},
                                         {"clearcd", clearCooldown},
                                         {"execute", execute},
                                         {"list", list},
                                         {"list10", listTopTen}},
                               .newDay = newDay});

} // namespace
} // namespace sandbox
