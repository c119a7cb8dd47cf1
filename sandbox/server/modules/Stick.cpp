/*
 * Pays out reward programmes, each a StickVO with a list of steps. claimStep() pays a step once a
 * measure such as level, daily spending or homework score reaches its requirement, while takeDay()
 * walks through a programme one step per calendar day. Counts, claim marks and times live on the
 * player. countHomework() runs after a call and feeds the entries that homework() scores, and
 * newDay() clears what belongs to one day.
 */
#include "server/frame/Chance.h"
#include "server/frame/Module.h"
#include "server/world/GrownRole.h"

namespace sandbox {
namespace {

// The index counts from 0. Past the end there is no step and the call is refused, which is also
// how a finished programme stops paying.
Ref<StickSettingVO> stepOf(const Call& call, const QString& programme, int index) {
    const auto step = call.find<StickVO>(programme)->settings.value(index);
    call.require(step);
    return step;
}

// The claimed map is the player's own field, taken by reference because newDay() sets some of
// these fields to null and the mark must land on the player.
void claimStep(Call& call, const Ref<StickSettingVO>& step, double measure, Ref<ObjectVO>& claimed) {
    call.require(measure >= step->require && !hasKey(claimed, step->id));
    put(claimed, step->id, 1);
    call.give(step->rewards);
}

/// For the screens that announce the rewards themselves.
void grantAsResult(Call& call, const StickSettingVO& step) {
    Values rewards;
    for (const auto& reward : step.rewards) {
        call.grant(reward->item->id, reward->value);
        rewards.push_back(Value::object({{"item", reward->item->id}, {"value", reward->value}}));
    }
    call.result(Value::object({{"cname", step.cname}, {"rewards", Value::list(rewards)}}));
}

// Player times are in seconds and the clock takes milliseconds. An unset time becomes the epoch's
// day, which can't be mistaken for today.
QDate dateOf(const Turn& turn, double seconds) {
    return turn.realm.clock.local(orZero(seconds) * 1000).date();
}

void buy(Call& call) {
    const auto programme = call.record<StickVO>(0);
    call.require(programme->m2 > 0 && !hasKey(call.player().stickbuy, programme->id));
    call.require(call.player().vip >= programme->vip, "VIP 等级不足");
    call.pay("attruse_m2", programme->m2);
    put(call.player().stickbuy, programme->id, 1);
}

void level(Call& call) {
    // The plan stick_level is open to everybody; others must have been bought.
    const bool owned = call.text(0) == u"stick_level" || hasKey(call.player().stickbuy, call.text(0));
    call.require(owned, "请先购买成长计划");
    // The client counts steps from 1, so its 1 is settings index 0.
    claimStep(call, stepOf(call, call.text(0), call.integer(1) - 1), call.player().level, call.player().sticklevel);
}

void cdkey(Call& call) {
    const auto step = stepOf(call, "stick_cdkey", call.integer(0) - 1);
    // The id of the step's first reward doubles as the key of its stock on the server.
    const QString code = step->rewards.front()->item->id;
    call.require(numberIn(call.server().cdkeys, code) > 0, "礼包码已经送完");
    claimStep(call, step, call.player().level, call.player().sticklevel);
    // Stock goes down only after the claim has passed its checks, so a refused claim uses none up.
    addTo(call.server().cdkeys, code, -1);
}

void claimForToday(Call& call, const QString& programme, const Ref<ObjectVO>& perDay, Ref<ObjectVO>& claimed) {
    const auto step = call.record<StickSettingVO>(0);
    // The client names the step by itself, so it must be shown to belong to this programme;
    // otherwise a step of another one could be claimed against the wrong measure.
    call.require(call.find<StickVO>(programme)->settings.contains(step));
    claimStep(call, step, numberIn(perDay, call.realm.today()), claimed);
}

void supply(Call& call) {
    claimForToday(call, "stick_supply", call.player().m3stat, call.player().sticksupply);
}

void consume(Call& call) {
    claimForToday(call, "stick_consume", call.player().m2stat, call.player().stickconsume);
}

void homework(Call& call) {
    double score = 0;
    // Each task counts its score once per completion: a score of 5 done 3 times gives 15.
    for (const auto& task : call.db.homework)
        if (const auto entry = call.player().getHomework(task->id))
            score += task->score * entry->amount;
    // This index comes from the client counted from 0, unlike the one in level().
    claimStep(call, stepOf(call, "stick_homework", call.integer(0)), score, call.player().stickhomework);
}

/// The next step of a programme that pays one a day.
Ref<StickSettingVO> takeDay(Call& call, const QString& programme, double& count, double& lastTime) {
    // Calendar days are compared, not hours, so a claim just before midnight allows another just
    // after it.
    call.require(dateOf(call, lastTime) != call.realm.localNow().date(), "今天已经领取过了");
    const auto step = stepOf(call, programme, toInt(count));
    // Both count and lastTime refer to fields of the player, so these lines save the progress.
    count = orZero(count) + 1;
    lastTime = call.now();
    return step;
}

// The row is what the client sends and also the end of the programme's id: "vip" leads to
// stick_signupvip. The member pointers let signUp() serve every track with one body.
struct SignIn {
    QString row;
    double PassportVO::*count;
    double PassportVO::*time;
};

const SignIn signIns[] = {{"", &PassportVO::sticksignup, &PassportVO::sticksignuptime},
                          {"vip", &PassportVO::sticksignupvip, &PassportVO::sticksignupviptime},
                          {"hao", &PassportVO::sticksignuphao, &PassportVO::sticksignuphaotime}};

void signUp(Call& call) {
    const auto signIn = std::ranges::find(signIns, call.text(0), &SignIn::row);
    call.require(signIn != std::end(signIns));
    const auto programme = call.find<StickVO>("stick_signup" + signIn->row);
    call.require(call.player().vip >= programme->vip, "VIP 等级不足");
    call.give(takeDay(call, programme->id, call.player().*signIn->count, call.player().*signIn->time)->rewards);
}

void daily(Call& call) {
    grantAsResult(call, *takeDay(call, "stick_daily", call.player().stickdaily, call.player().stickdailytime));
}

void online(Call& call) {
    PassportVO& player = call.player();
    const auto step = stepOf(call, "stick_online", toInt(player.stickonline));
    // The wait runs from the later of the start time and the last claim. The requirement is in
    // minutes, so 5 means 300 seconds.
    call.require(call.now() >= std::max(player.starttime, orZero(player.stickonlinetime)) + step->require * 60);
    player.stickonline = orZero(player.stickonline) + 1;
    player.stickonlinetime = call.now();
    grantAsResult(call, *step);
}

void loginSign(Call& call) {
    int streak = 1;
    // Today counts as 1, and the loop adds the unbroken run of earlier days that have a login mark
    // in stat.
    while (hasKey(call.player().stat, dayKey(call.realm.clock, streak)))
        ++streak;
    // Whole-number division gives one draw for streaks of 1 to 3, two for 4 to 6 and three from 7
    // on. VIP draws come on top of that cap.
    const double draws = std::min(3, (streak + 2) / 3) + (call.player().vip > 0 ? orZero(call.vip()->daily) : 0);
    call.require(orZero(call.player().stickloginsign) < draws);
    call.player().stickloginsign = orZero(call.player().stickloginsign) + 1;

    const auto prize = drawByWeight(call.realm.random, call.find<ItemPandoraVO>("itempandora_0")->rewards);
    // A min of -1 or less means the prize has a fixed amount, so both ends of the range become its
    // value.
    const int amount =
        call.realm.random.between(toInt(prize->min > -1 ? prize->min : prize->value), toInt(prize->value));
    call.grant(prize->item->id, amount);
    call.result(Value::object({{"item", prize->item->id}, {"value", amount}}));
}

void newDay(Turn& turn) {
    PassportVO& player = turn.player();
    player.homework = player.stickhomework = player.sticksupply = player.stickconsume = nullptr;
    player.stickloginsign = 0;
    const QDate today = turn.realm.localNow().date();
    // A track starts over when its last sign-in fell in an earlier month. On the 3rd, a sign-in on
    // the 1st is 2 days back and is kept, while the last day of the previous month is 3 days back
    // and resets it.
    for (const SignIn& signIn : signIns)
        if (dateOf(turn, player.*signIn.time).daysTo(today) >= today.day())
            player.*signIn.count = 0;
}

void countHomework(Call& call) {
    for (const auto& task : call.db.homework) {
        // Tasks name calls with an underscore, so a request "stick.buy" is matched as "stick_buy".
        if (!task->action || task->action->uuid != QString(call.request.name).replace(u'.', u'_'))
            continue;
        const auto before = call.player().getHomework(task->id);
        const auto entry = Ref<ZitemVO>::make();
        entry->id = entry->item = task->id;
        // The count stops at the task's times, so further calls can't raise the homework score.
        entry->amount = std::min(task->times, (before ? before->amount : 0) + 1);
        put(call.player().homework, task->id, entry);
    }
}

const Module stick("stick", {.calls = {{"buy", buy},
                                       {"level", level},
                                       {"cdkey", cdkey},
                                       {"supply", supply},
                                       {"consume", consume},
                                       {"homework", homework},
                                       {"signup", signUp},
                                       {"daily", daily},
                                       {"online", online},
                                       {"loginsign", loginSign}},
                             .newDay = newDay,
                             .afterCall = countHomework});

} // namespace
} // namespace sandbox
