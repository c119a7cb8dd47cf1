/*
 * Serves time-limited celebrations: one-off gifts, tiered rewards for totals and streaks, finance
 * plans, score ladders and gift codes. A celebration claim finds its running celebration through
 * named, and mark records it in the player's celebrations list so that it cannot be made twice.
 * countTotals refreshes celestat, which claimTotal reads. Gift codes are tracked apart, in the
 * realm's notes.
 */
#include "server/frame/Module.h"
#include "server/world/GrownRole.h"
#include "server/world/Holdings.h"

#include <numeric>

namespace sandbox {
namespace {

bool runs(const Turn& turn, const CelebrationVO& celebration) {
    return celebration.starttime < turn.now() && turn.now() < celebration.endtime;
}

/// The running celebration that an argument names, if it is of one of those kinds.
const CelebrationVO& named(const Call& call, const QStringList& kinds, int argument = 0) {
    // The kind is what follows the first underscore of celetype: celetype_supply gives supply.
    for (const auto& celebration : call.server().celebrations)
        if (celebration->id == call.text(argument) && runs(call, *celebration) &&
            kinds.contains(celebration->celetype.section(u'_', 1)))
            return *celebration;
    call.refuse();
}

void mark(Call& call, const QString& claim) {
    call.require(!call.player().celebrations.contains(claim));
    call.player().celebrations.push_back(claim);
}

/// The map's values for the celebration's days so far, today's first.
Numbers daysOf(const Turn& turn, const CelebrationVO& celebration, const Ref<ObjectVO>& perDay) {
    const QDate first = turn.realm.clock.local(celebration.starttime * 1000).date();
    Numbers values;
    // The list has one value per calendar day: a celebration begun three days ago gives four. It
    // would be empty if the start were on a later day, which the callers rule out through runs.
    for (int daysAgo = 0; daysAgo <= first.daysTo(turn.realm.localNow().date()); ++daysAgo)
        values.push_back(numberIn(perDay, dayKey(turn.realm.clock, daysAgo)));
    return values;
}

/// Charged or spent, by the kind.
double totalOf(const Turn& turn, const CelebrationVO& celebration) {
    const bool spending = celebration.celetype.contains(u"consume");
    const Numbers days = daysOf(turn, celebration, spending ? turn.player().m2stat : turn.player().m3stat);
    return std::accumulate(days.begin(), days.end(), 0.0);
}

int streakOf(const Numbers& days, double minimum) {
    // Today may not have reached the minimum yet, so a low value there is skipped instead of
    // breaking the streak: 0, 12, 15, 3 with a minimum of 10 gives 2. The list must not be empty.
    const auto last = days.begin() + (days.front() < minimum);
    return int(std::find_if(last, days.end(), [&](double value) { return value < minimum; }) - last);
}

void claimOnce(Call& call, const CelebrationVO& celebration) {
    mark(call, celebration.id);
    for (const Value& reward : celebration.rewards)
        call.give(reward["item"].text(), reward["value"].toNumber());
}

void claimTier(Call& call, const CelebrationVO& celebration, double reached) {
    const int tier = call.integer(1);
    const auto inTier = [&](const Value& reward) { return reward["weight"].toInt() == tier; };
    // A tier is named by the weight its rewards carry, and several rewards may share one. With 520
    // reached, tiers 100 and 500 can each be claimed, since the claim's key holds the tier.
    call.require(tier <= reached && std::ranges::any_of(celebration.rewards, inTier));
    mark(call, celebration.id + u':' + toText(tier));
    for (const Value& reward : celebration.rewards)
        if (inTier(reward))
            call.give(reward["item"].text(), reward["value"].toNumber());
}

void compensate(Call& call) {
    claimOnce(call, named(call, {"compensate"}));
}

void monthlyCard(Call& call) {
    // The values are expiry times, so one card still running is enough.
    call.require(std::ranges::any_of(entriesOf(call.player().monthlycharge),
                                     [&](const auto& card) { return card.second.toNumber() > call.now(); }));
    claimOnce(call, named(call, {"monthlycard"}));
}

void testSupply(Call& call) {
    call.require(call.player().m3history > 0);
    mark(call, named(call, {"testsupply"}).id);
    call.give("attruse_m3", call.player().m3history);
}

void claimTotal(Call& call) {
    const CelebrationVO& celebration = named(call, {"supply", "consume"});
    // Uses the total left by the last countTotals, so new charges or spending show here only after
    // that hook has run.
    claimTier(call, celebration, numberIn(call.player().celestat, celebration.id));
}

void dailyLogin(Call& call) {
    const CelebrationVO& celebration = named(call, {"dailylogin"});
    claimTier(call, celebration, streakOf(daysOf(call, celebration, call.player().stat), 1));
}

void dailySupply(Call& call) {
    const CelebrationVO& celebration = named(call, {"dailysupply"});
    claimTier(call, celebration, streakOf(daysOf(call, celebration, call.player().m3stat), 10));
}

void buyFinance(Call& call) {
    const auto plan = call.record<ItemFinanceVO>(0);
    // The key joins plan and celebration, so each plan can be bought once per celebration.
    mark(call, plan->id + u':' + named(call, {"finance"}, 1).id);
    call.require(!plan->vip || call.player().vip >= toNumber(plan->vip->uuid), "VIP 等级不足");
    call.pay("attruse_m2", plan->value);
    call.grant(plan->id);
}

void rank(Call& call) {
    const int stride = call.text(0).contains(u"consume") ? 2 : 1;
    std::vector<std::pair<double, Ref<PassportVO>>> scores;
    for (const auto& celebration : call.server().celebrations) {
        if (celebration->celetype != call.text(0) || !runs(call, *celebration))
            continue;
        // Nine rivals get falling scores: 8800, 4400, 2933 and so on. For consume ladders the
        // stride of 2 takes every second rival, up to index 17, so the realm needs at least 18.
        for (int place = 1; place < 10; ++place)
            scores.emplace_back(8800 / place, call.realm.rivals[place * stride - 1]);
        if (const double own = totalOf(call, *celebration); own > 0)
            scores.emplace_back(own, publicRecordOf(call.player()));
    }
    std::ranges::stable_sort(scores, std::greater(), [](const auto& entry) { return entry.first; });
    // Set even when nothing runs, so that the answer is then an empty list.
    call.bareList.emplace();
    for (int place = 0; const auto& [score, player] : scores)
        call.bareList->push_back(Value::object({{"passport", player}, {"ladderrank", ++place}, {"score", score}}));
}

/// The valid codes are those that the gift-code ladder has handed out on this server.
void redeem(Call& call) {
    const QString code = call.text(0);
    // A stored key has the code after its first colon.
    const auto holdsCode = [&](const Ref<PassportVO>& player) {
        return std::ranges::any_of(player->cdkeysList(),
                                   [&](const QString& key) { return key.section(u':', 1) == code; });
    };
    call.require(std::ranges::any_of(call.realm.everyone(), holdsCode), "礼包码无效");
    // The mark lies in the realm and not in the player, so a code works once for everybody
    // together.
    call.require(!hasKey(call.realm.notes, "redeemed:" + code), "已经用过了");
    call.realm.notes.set("redeemed:" + code, true);
    call.give("itemopenbox_1");
}

void countTotals(Call& call) {
    // The total is worked out anew from the daily figures and overwrites the old one, so running
    // this after many calls counts nothing twice.
    for (const auto& celebration : call.server().celebrations)
        if ((celebration->celetype == u"celetype_supply" || celebration->celetype == u"celetype_consume") &&
            runs(call, *celebration))
            if (const double total = totalOf(call, *celebration); total > 0)
                put(call.player().celestat, celebration->id, total);
}

const Module celebration("celebration", {.calls = {{"compensate", compensate},
                                                   {"monthlycard", monthlyCard},
                                                   {"testsupply", testSupply},
                                                   {"stat", claimTotal},
                                                   {"dailylogin", dailyLogin},
                                                   {"dailysupply", dailySupply},
                                                   {"buyfinance", buyFinance},
                                                   {"rank", rank},
                                                   {"agentgift", redeem}},
                                         .afterCall = countTotals});

} // namespace
} // namespace sandbox
