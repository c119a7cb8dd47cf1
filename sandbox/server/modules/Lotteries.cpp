/*
 * Takes bets for two lotteries and settles them later. A bet waits as text on the player's record,
 * joined by colons, and a filled field bars another bet until the draw empties it. Numbers are
 * drawn when a player's own bet is settled, and the result is also written to the server's record
 * for display.
 */
#include "server/frame/Module.h"
#include "server/world/Duel.h"

#include <cmath>

// The daily draw comes with the new day, the hourly one at the full hour; both only when a bet stands.
namespace sandbox {
namespace {

constexpr int voteNumbers = 5, highestNumber = 20, digits = 3, highestDigit = 9, drawsKept = 5, hour = 3600;

QStringList betOf(const Call& call, int count, int highest) {
    const QStringList bet = call.text(0).split(u':');
    call.require(bet.size() == count);
    for (const QString& number : bet)
        call.require(toInt(number) >= 1 && toInt(number) <= highest);
    return bet;
}

void vote(Call& call) {
    call.require(call.player().vote.isEmpty(), "本期已经投注");
    // `removeDuplicates` returns how many entries it dropped, so 0 means five different numbers.
    call.require(betOf(call, voteNumbers, highestNumber).removeDuplicates() == 0);
    call.player().vote = call.text(0);
}

void drawVote(Turn& turn) {
    PassportVO& player = turn.player();
    if (player.vote.isEmpty())
        return;
    QStringList draw;
    // Numbers already drawn are thrown away, so the draw holds five different ones, as the bet
    // does.
    while (draw.size() < voteNumbers)
        if (const QString number = toText(turn.realm.random.between(1, highestNumber)); !draw.contains(number))
            draw << number;
    const auto hits =
        std::ranges::count_if(player.vote.split(u':'), [&](const QString& n) { return draw.contains(n); });
    // Prizes are listed from the best down: five hits take index 0, three take index 2. Where the
    // table has no entry there is no prize.
    if (const auto prize = turn.db.votereward.value(voteNumbers - int(hits)))
        awardPrize(turn, prize->id, prize->rewards);
    turn.server().lastvote = draw.join(u':');
    // Moves the bet to the last one and, by emptying the field, opens the next round.
    player.lastvote = std::exchange(player.vote, {});
    player.votetime = turn.now();
}

void lottery(Call& call) {
    call.require(call.player().lottery.isEmpty(), "本期已经投注");
    const auto rules = call.find<LotteryVO>("lottery_rank");
    call.pay(rules->bidtype->id, rules->m2);
    call.player().lottery = betOf(call, digits, highestDigit).join(u':');
    call.player().lotterytime = call.now();
}

void drawLottery(Turn& turn) {
    PassportVO& player = turn.player();
    // Compares whole hours, not time passed: a bet placed at 10:59 is due at the first tick from
    // 11:00 on, one placed at 11:00 not before 12:00.
    if (player.lottery.isEmpty() || std::floor(player.lotterytime / hour) == std::floor(turn.now() / hour))
        return;
    QStringList draw;
    int misses = 0;
    for (const QString& digit : player.lottery.split(u':')) {
        draw << toText(turn.realm.random.between(1, highestDigit));
        // Digits are compared place by place, unlike in the vote, where order does not matter.
        misses += draw.back() != digit;
    }
    // No miss takes the first ranked prize and one miss the second; with two or three, a random
    // participant's prize is given.
    const auto prize = misses <= 1 ? turn.find<LotteryVO>("lottery_rank")->rewards[misses]
                                   : turn.realm.random.pick(turn.find<LotteryVO>("lottery_participant")->rewards);
    turn.grant(prize->bonustype->id, prize->m2);
    player.rewardtips.push_back(prize->id);
    player.lastlottery = std::exchange(player.lottery, {});

    // Newest first; the oldest drops out once five are kept.
    Texts history{draw.join(u':')};
    for (const QString& earlier : turn.server().lastlottery)
        if (history.size() < drawsKept)
            history.push_back(earlier);
    turn.server().lastlottery = history;
}

const Module stick("stick", {.calls = {{"lottery", lottery}, {"vote", vote}}, .newDay = drawVote, .tick = drawLottery});

} // namespace
} // namespace sandbox
