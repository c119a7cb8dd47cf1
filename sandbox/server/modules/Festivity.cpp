/*
 * Pays out festival goals and keeps the counters they are measured by. Both calls, one for goals
 * of a festival day and one for archive steps, go through the same gate: the goal must be
 * unclaimed and reached, and its id is then noted in `festivityitems`. A goal is measured either
 * on the player's record as it stands or on running totals in `festivitystat`. Those totals are
 * fed by a hook that runs after calls and looks at the request's name, so other modules need not
 * know about festivals.
 */
#include "server/frame/Module.h"

#include <cmath>

namespace sandbox {
namespace {

// A hero at stage 0 has the grade of its template; from stage 1 on the grade is looked up in that
// template's upgrade list. A stage without an entry there counts for no grade.
double heroesOfGrade(const Turn& turn, const QString& uuid) {
    return double(std::ranges::count_if(turn.player().playerheroList(), [&](const auto& hero) {
        const auto born = turn.find<HeroVO>(hero->template_)->cat->quality;
        const auto grade = hero->stage > 0 ? born->upgradeQuality.value(toInt(hero->stage)) : born;
        return grade && grade->uuid == uuid;
    }));
}

double piecesThat(const Turn& turn, const auto& fit) {
    return double(std::ranges::count_if(turn.player().equipList(), fit));
}

/// What `param1` is compared with; unset for a condition that counts nothing.
double countFor(const Turn& turn, const FestivityGoal& goal, const FestivityCondVO& condition) {
    const PassportVO& player = turn.player();
    if (condition.stat)
        return numberIn(player.festivitystat, condition.uuid);
    // The whole table is computed before the lookup, so its entries must hold for a goal of any
    // condition, even where `param2` means nothing to it.
    const std::map<QString, double> counts{
        {"levelup", player.level},
        {"m3", orZero(player.m3)},
        {"techstars", player.techstars.size()},
        {"heropink", heroesOfGrade(turn, "0")},
        {"herogold", heroesOfGrade(turn, "4")},
        {"equipupgrade", piecesThat(turn, [&](const auto& piece) { return piece->amount >= goal.param2; })},
        {"equipqualify",
         piecesThat(turn, [&](const auto& piece) { return turn.find<EquipVO>(piece->item)->quality->uuid == u"0"; })}};
    const auto found = counts.find(condition.uuid);
    // The unset number is not a failure: `isReached` takes it as a condition already met.
    return found == counts.end() ? unsetNumber : found->second;
}

bool isReached(const Turn& turn, const FestivityGoal& goal, const FestivityCondVO& condition) {
    // A better rank is a smaller number, so the comparison runs the other way from the counts
    // below.
    if (condition.uuid == u"ladderrank")
        return turn.player().ladderrank <= goal.param1;
    if (condition.uuid == u"warbreak") {
        // With `currentwar` ending in `_3.2`, `open` is `3.2` and the pair is (3, 2). Pairs
        // compare by the first number, then the second: a goal of (3, 1) or (2, 9) is reached, (3,
        // 3) is not.
        const QString open = turn.player().currentwar.section(u'_', 1);
        return std::pair(toNumber(open.section(u'.', 0, 0)), toNumber(open.section(u'.', 1))) >=
               std::pair(goal.param1, goal.param2);
    }
    const double count = countFor(turn, goal, condition);
    return std::isnan(count) || count >= goal.param1;
}

// The id is noted before the caller gives anything, and a second claim of the same id fails here.
// Callers therefore run this ahead of payment and rewards.
void markReached(Call& call, const FestivityGoal& goal, const FestivityCondVO& condition) {
    call.require(!call.player().festivityitems.contains(goal.id) && isReached(call, goal, condition));
    call.player().festivityitems.push_back(goal.id);
}

void draw(Call& call) {
    const auto goal = call.record<FestivityItemVO>(0);
    const QDate opened = call.realm.clock.local(call.server().serverinfo->open * 1000).date();
    // The part of the goal's id before the first dot names its festival, whose place in the table
    // is the day it opens, from 0. Calendar dates count, not spans of 24 hours: the festival at
    // index 1 opens at the first midnight after the server did.
    const int day = call.db.festivity.indexOf(call.find<FestivityVO>(goal->id.section(u'.', 0, 0)));
    call.require(day <= opened.daysTo(call.realm.localNow().date()));
    markReached(call, *goal, *goal->cond);
    if (goal->cond->uuid == u"discountbuy")
        call.pay("attruse_m2", goal->param1);
    if (goal->cond->uuid != u"herogift")
        return call.give(goal->rewards);
    const auto chosen = goal->rewards.value(call.integer(1));
    // The player picks one reward by index. A blank index is refused, so that it cannot pass for a
    // choice.
    call.require(chosen && !call.text(1).isEmpty());
    call.give(chosen->item->id, chosen->value);
}

void archive(Call& call) {
    const auto step = call.record<FestivityArchiveItemVO>(0);
    // The steps of an archive share one condition, found through the id's part before the dot; the
    // step itself supplies the parameters.
    markReached(call, *step, *call.find<FestivityArchiveVO>(step->id.section(u'.', 0, 0))->cond);
    call.give(step->rewards);
}

// For goals about a record, not a sum: with 7 stored, a later 5 changes nothing.
void keepBest(Call& call, const QString& condition, double value) {
    if (value > numberIn(call.player().festivitystat, condition))
        put(call.player().festivitystat, condition, value);
}

void countGoals(Call& call) {
    static const std::map<QString, std::pair<const char*, int>> counted{
        {"hero.enroll", {"heroenroll", 1}},        {"hero.enroll10", {"heroenroll", 10}},
        {"hero.trainingreq", {"herotraining", 1}}, {"hero.breakup", {"herobreakup", 1}},
        {"equip.upgrade", {"equipsmelt", 1}},      {"ladder.execute", {"ladderamount", 1}},
        {"qualifier.enroll", {"qualifier", 1}},    {"piece.compose", {"piececompose", 1}},
        {"taobao.enforce", {"taobaoenforce", 1}}};
    PassportVO& player = call.player();
    // Totals grow by the number of draws or deeds, so a tenfold enrolment adds 10 to the same
    // total as a single one.
    if (const auto found = counted.find(call.request.name); found != counted.end())
        addTo(player.festivitystat, found->second.first, found->second.second);
    if (!call.request.name.startsWith(u"bloody."))
        return;
    for (const auto& run : {player.bloodyarchive1, player.bloodyarchive2})
        if (run) {
            // Stages count from 0, so the number of the next is the count of those passed.
            keepBest(call, "bloodystage", toInt(run->step.section(u'_', 1, 1)));
            keepBest(call, "bloodystar", run->staramount);
        }
}

const Module festivity("festivity", {.calls = {{"draw", draw}, {"archive", archive}}, .afterCall = countGoals});

} // namespace
} // namespace sandbox
