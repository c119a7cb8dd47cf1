#include "server/frame/Module.h"

namespace sandbox {
namespace {

/// Checks what the server counts, the level and the charges. For holdings and ranks it takes the client's word.
void markReached(Call& call, const FestivityGoal& goal, const FestivityCondVO& condition) {
    PassportVO& player = call.player();
    call.require(!player.festivityitems.contains(goal.id));
    if (condition.stat)
        call.require(numberIn(player.festivitystat, condition.uuid) >= goal.param1);
    else if (condition.uuid == u"levelup")
        call.require(player.level >= goal.param1);
    else if (condition.uuid == u"m3")
        call.require(player.m3 >= goal.param1);
    player.festivityitems.push_back(goal.id);
}

void draw(Call& call) {
    const auto goal = call.record<FestivityItemVO>(0);
    const QDate opened = call.realm.clock.local(call.server().serverinfo->open * 1000).date();
    const int day = call.db.festivity.indexOf(call.find<FestivityVO>(goal->id.section(u'.', 0, 0)));
    call.require(day <= opened.daysTo(call.realm.localNow().date()));
    markReached(call, *goal, *goal->cond);
    if (goal->cond->uuid == u"discountbuy")
        call.pay("attruse_m2", goal->param1);
    if (goal->cond->uuid != u"herogift")
        return call.give(goal->rewards);
    const auto chosen = goal->rewards.value(call.integer(1));
    call.require(chosen && !call.text(1).isEmpty());
    call.give(chosen->item->id, chosen->value);
}

void archive(Call& call) {
    const auto step = call.record<FestivityArchiveItemVO>(0);
    markReached(call, *step, *call.find<FestivityArchiveVO>(step->id.section(u'.', 0, 0))->cond);
    call.give(step->rewards);
}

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
    if (const auto found = counted.find(call.request.name); found != counted.end())
        addTo(player.festivitystat, found->second.first, found->second.second);
    if (!call.request.name.startsWith(u"bloody."))
        return;
    for (const auto& run : {player.bloodyarchive1, player.bloodyarchive2, player.bloodyarchive3})
        if (const auto passed = run ? call.db.get<BloodyStageGroupVO>(run->before) : nullptr) {
            keepBest(call, "bloodystage", toInt(passed->uuid.section(u'_', 0, 0)));
            keepBest(call, "bloodystar", run->staramount);
        }
}

const Module festivity("festivity", {.calls = {{"draw", draw}, {"archive", archive}}, .afterCall = countGoals});

} // namespace
} // namespace sandbox
