/*
 * Runs the war campaign: fights, sweeps, renewed tries, star rewards and a ranking per war.
 * execute and sweep share spendTry, which checks and takes the cost, and giveSpoils, which counts
 * the win and pays for it. The stars that execute stores open sweep, draw and the player's own
 * line in rank. The currentwar field marks how far the campaign is open, and the new-day hook
 * clears the win counts.
 */
#include "server/frame/Module.h"
#include "server/world/Fight.h"
#include "server/world/Holdings.h"

namespace sandbox {
namespace {

// Joins the battles of all wars into one list in database order; execute compares positions in it
// to tell which battles are open.
Records<WarBattleVO> campaignOf(const DataBase& db) {
    Records<WarBattleVO> battles;
    for (const auto& war : db.war)
        for (const auto& battle : war->battles)
            battles.push_back(battle);
    return battles;
}

double starsOf(const PassportVO& player, const WarBattleVO& battle) {
    const auto won = player.getWarstar(battle.id);
    return won ? won->amount : 0;
}

/// Won or lost, a try costs its action points and gives the lord's experience for them.
void spendTry(Call& call, const WarBattleVO& battle) {
    const WarTypeVO& type = *battle.wartype;
    call.require(call.count("attruse_action") >= type.action, "体力不足");
    // warchallenge goes up in giveSpoils, after a win, so a lost fight costs action points but
    // leaves the day's tries as they were.
    call.require(numberIn(call.player().warchallenge, battle.id) < type.challenge, "次数已用完");
    call.pay("attruse_action", type.action);
    // The result screen announces a new level by itself.
    const Texts notices = call.player().rewardtips;
    call.give("attruse_exp", call.find<AttrUseVO>("attruse_action")->exp * type.action);
    call.player().rewardtips = notices;
}

void giveSpoils(Call& call, const WarBattleVO& battle) {
    addTo(call.player().warchallenge, battle.id, 1);
    call.give("attruse_m1", battle.m1);
    call.grant("attruse_heroexp", battle.exp);
    // Each reward is rolled by itself with its weight as a percentage, so one win may give several
    // of them or none.
    for (const auto& reward : battle.rewards)
        if (call.realm.random.below(100) < reward->weight)
            call.give(reward->item->id, reward->value);
}

void execute(Call& call) {
    PassportVO& player = call.player();
    const auto battle = call.record<WarBattleVO>(0);
    const auto campaign = campaignOf(call.db);
    const int place = campaign.indexOf(battle), reached = campaign.indexOf(call.db.get<WarBattleVO>(player.currentwar));
    // An unknown currentwar gives -1, which max turns into 0, so the first battle is open from the
    // start. With reached at 4, places 0 to 4 can be fought.
    call.require(place <= std::max(reached, 0), "尚未开启");
    spendTry(call, *battle);

    const auto result = fight(lineUpOf(call.db, player), lineUpOf(call.db, *battle), call.realm.random);
    result->warid = battle->id;
    call.result(result);
    if (result->winner != 1)
        return;
    giveSpoils(call, *battle);
    putStack(*player.warstar, battle->id, battle->id, std::max(result->star, starsOf(player, *battle)));
    // Only a win at the frontier opens the next battle; replaying an earlier one leaves currentwar
    // alone, and so does winning the last.
    if (place >= reached && campaign.has(place + 1))
        player.currentwar = campaign[place + 1]->id;
}

void sweep(Call& call) {
    const auto battle = call.record<WarBattleVO>(0);
    call.require(starsOf(call.player(), *battle) > 0, "通关之后");
    call.require(call.count("proptype_sweep") > 0, "扫荡令不足");
    call.pay("proptype_sweep");
    spendTry(call, *battle);
    giveSpoils(call, *battle);
}

void buy(Call& call) {
    const auto battle = call.record<WarBattleVO>(0);
    call.require(numberIn(call.player().warchallenge, battle->id) > 0);
    call.pay("attruse_m2", battle->wartype->m2);
    put(call.player().warchallenge, battle->id, 0);
}

void draw(Call& call) {
    const auto war = call.record<WarVO>(0);
    // Rewards are numbered from 1 in the call. A number outside the list yields a null reward,
    // which is refused.
    const auto reward = war->rewards.value(call.integer(1) - 1);
    call.require(reward);
    double stars = 0;
    for (const auto& battle : war->battles)
        stars += starsOf(call.player(), *battle);
    const QString mark = war->id + u',' + QString::number(call.integer(1));
    call.require(stars >= reward->stars, "战星不足");
    call.require(!call.player().warstardraw.contains(mark), "已经领过");
    call.player().warstardraw.push_back(mark);
    call.give(reward->rewards);
}

/// The later the war, the fewer rivals have got through it; a player who has follows them.
void rank(Call& call) {
    const auto war = call.record<WarVO>(0);
    Values list;
    const auto enter = [&](const Ref<PassportVO>& passport) {
        list.push_back(Value::object({{"ladderrank", list.size() + 1}, {"passport", passport}}));
    };
    // The first war lists nine rivals, the second seven, the fifth one, and later wars none.
    for (int index = 0; index < 9 - 2 * call.db.war.indexOf(war); ++index)
        enter(call.realm.rivals[index]);
    if (starsOf(call.player(), *war->battles.back()) > 0)
        enter(publicRecordOf(call.player()));
    call.answer.set("list", Value::list(list));
}

void resetTries(Turn& turn) {
    for (const QString& battle : turn.player().warchallengeList())
        put(turn.player().warchallenge, battle, 0);
}

const Module battle("battle",
                    {.calls = {{"execute", execute}, {"sweep", sweep}, {"buy", buy}, {"draw", draw}, {"rank", rank}},
                     .newDay = resetTries});

} // namespace
} // namespace sandbox
