/*
 * Plays one player through five rounds of a tournament against the realm's rivals. Enrolling
 * zeroes the board and sets the round and due notes. The tick and the campaign's orders both lead
 * into advance(), which counts the round up and then either plays it or, past the last one, closes
 * the tournament in finish(). A value of player.qualifier above 0 marks a tournament under way,
 * and both paths check it first.
 */
#include "server/frame/Campaign.h"
#include "server/frame/Module.h"
#include "server/world/Duel.h"
#include "server/world/Fight.h"

// The tournament. Enrolling begins one, whose rounds then follow the clock; the console's "刷" plays the next at once.
namespace sandbox {
namespace {

constexpr auto tournament = "campaign_qualifier", roundNote = "qualifierround", dueNote = "qualifierdue";
constexpr int rounds = 5, byeRound = 2, secondsPerRound = 12, winPoints = 100, lossPoints = 50;

// Keeps two tallies: the board entry, found by id and zeroed at each enrolment, and the weekly
// total, filed under the player's name and not reset here.
void score(Turn& turn, const PassportVO& player, double points) {
    ServerVO& server = turn.server();
    auto member = server.getQualifierboard(player.id);
    if (!member) {
        member = Ref<RoomMemberVO>::make();
        member->id = player.id;
        member->name = player.name;
        put(server.qualifierboard, player.id, member);
    }
    member->score = orZero(member->score) + points;
    addTo(server.qualifierweekly, player.name, points);
}

void enroll(Call& call) {
    enterCampaign(call, tournament);
    call.require(!isNonZero(call.player().qualifier), "已经报名");
    call.player().qualifier = 1;
    for (const auto& member : call.server().qualifierboardList())
        member->score = 0;
    // Zero points still create the board entry, so the player is listed before the first round and
    // finish() has a front member to announce.
    score(call, call.player(), 0);
    // advance() adds one before it plays, so 0 makes the first round number 1.
    call.role.notes.set(roundNote, 0);
    call.role.notes.set(dueNote, call.now() + secondsPerRound);
}

void enhance(Call& call) {
    const auto boost = call.record<QualifierEhanceVO>(0);
    PassportVO& player = call.player();
    const QString counter = "qualifierenhance" + boost->uuid;
    const int uses = player.get(counter).toInt();
    // The number of earlier uses picks the price, so a use without a cost row is refused. A boost
    // still waiting for its fight can't be bought again.
    call.require(player.qualifier > 0 && !hasKey(player.qualifierenhance, boost->id) && boost->costs.has(uses));
    if (const auto cost = boost->costs[uses]; cost->amount > 0)
        call.pay(cost->costtype->id, cost->amount);
    player.set(counter, uses + 1);
    put(player.qualifierenhance, boost->id, true);
}

/// Uses the boosts up.
Ref<PKResultVO> fightRound(Turn& turn, const PassportVO& opponent, int ownSide) {
    PassportVO& player = turn.player();
    LineUp own = lineUpOf(turn.db, player);
    const LineUp other = lineUpOf(turn.db, opponent);
    for (const auto& boost : turn.db.qualifierenhance) {
        if (hasKey(player.qualifierenhance, boost->id)) {
            // Boosts multiply: two of 0.1 each scale the attributes by 1.1 twice, which is 1.21
            // and not 1.2.
            for (Fighter& fighter : own.fighters)
                fighter.attributes.scale(1 + boost->enhance);
            put(player.qualifierenhance, boost->id, false);
        }
    }
    // Side 1 is the line-up passed first, so ownSide decides the order here and is also what the
    // winner is compared with.
    const auto result = ownSide == 1 ? fight(own, other, turn.realm.random) : fight(other, own, turn.realm.random);
    player.qualifieropp = opponent.name;
    player.qualifierwin = result->winner == ownSide ? 1 : 0;
    leaveReport(turn, "qualifier", opponent, toText(player.qualifierwin));
    return result;
}

void playRound(Turn& turn, int round) {
    PassportVO& player = turn.player();
    // The index 2 * (rounds - round) + 1 gives rivals 9, 5, 3 and 1 for rounds 1, 3, 4 and 5, so
    // the realm must hold at least ten of them.
    const auto& rivals = turn.realm.rivals;
    // Each opponent is stronger than the last.
    const auto opponent = round == byeRound ? nullptr : rivals[2 * (rounds - round) + 1];
    // A round without an opponent counts as won and pays the full win points.
    bool won = true;
    if (opponent) {
        turn.pushRoot("pkresult", fightRound(turn, *opponent, round % 2 == 1 ? 1 : 2));
        won = player.qualifierwin == 1;
    } else {
        turn.push("updatecache", Value::object({{"pkresult", Value::object({{"id", "0"}})}}));
    }
    // The same points go out twice: here as currency for the points shop, below as score on the
    // board.
    turn.grant("attruse_qualifierscore", won ? winPoints : lossPoints);
    score(turn, player, won ? winPoints : lossPoints);
    // The opponent's result mirrors the player's, and the other rivals on the board win or lose by
    // an even draw.
    for (const auto& rival : rivals)
        if (turn.server().getQualifierboard(rival->id))
            score(turn, *rival, (rival == opponent ? !won : turn.realm.random.below(2) == 0) ? winPoints : lossPoints);
}

void finish(Turn& turn) {
    PassportVO& player = turn.player();
    auto members = turn.server().qualifierboardList();
    // The sort is stable, so members with equal scores keep the order the board gave them.
    std::ranges::stable_sort(members, std::greater(), [](const auto& member) { return member->score; });
    Values result;
    for (const auto& member : members) {
        // The current member isn't in the result yet, so its size is that member's place counted
        // from 0: the first one reads ranks.value(0).
        const auto rank = turn.find<CampaignVO>(tournament)->ranks.value(result.size());
        if (rank && member->id == player.id && member->score > 0)
            awardPrize(turn, rank->id, rank->rewards);
        result.push_back(Value::object({{"name", member->name}, {"integral", member->score}}));
    }
    turn.server().qualifierresult = result;
    turn.announce("本届天下烽歌落幕，" + members.front()->name.toHtmlEscaped() + "夺得魁首！", tournament);
    // Setting qualifier to 0 stops the tick and lets the player enroll again. The two counters are
    // the ones enhance() builds from the uuids 0 and 1, so prices start over as well.
    player.qualifier = player.qualifierenhance0 = player.qualifierenhance1 = 0;
    for (const auto& boost : turn.db.qualifierenhance)
        put(player.qualifierenhance, boost->id, false);
}

void advance(Turn& turn) {
    const int round = turn.role.notes[roundNote].toInt() + 1;
    turn.role.notes.set(roundNote, round);
    turn.role.notes.set(dueNote, turn.now() + secondsPerRound);
    // The sixth call finds round 6 above the limit of 5 and finishes. A campaign that has closed
    // finishes the tournament early, at whatever round it had reached.
    if (round <= rounds && campaignRuns(turn, tournament))
        playRound(turn, round);
    else
        finish(turn);
}

void tick(Turn& turn) {
    if (turn.player().qualifier > 0 && turn.now() >= turn.role.notes[dueNote].toNumber())
        advance(turn);
}

const CampaignFollower follower(tournament, [](Turn& turn, CampaignOrder order) {
    if (turn.player().qualifier > 0 && order != CampaignOrder::Start)
        advance(turn);
});
const Module qualifier("qualifier", {.calls = {{"enhance", enhance}, {"enroll", enroll}}, .tick = tick});

} // namespace
} // namespace sandbox
