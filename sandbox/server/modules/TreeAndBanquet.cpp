/*
 * Pays copper for shaking a tree and action points for attending a banquet during its hours. The
 * player's count of shakes sets the price of the next one, and a mark per window keeps a banquet
 * from paying twice; resetCounts() clears both for the new day.
 */
#include "server/frame/Module.h"

namespace sandbox {
namespace {

/// The popup announces the copper itself, once the tree has stopped shaking.
void shake(Call& call) {
    PassportVO& player = call.player();
    // Negative while free shakes remain. With 3 free and 1 used it is -2, so two more cost nothing
    // and the next ones cost 10 and 12.
    const int times = call.integer(0), paidSoFar = toInt(player.stickshaketime) - toInt(call.vip()->shake);
    call.require(times == 1 || times == 10);
    const double yield = call.find<LevelRewardVO>("levelreward_" + toText(player.level))->shakem1;
    int best = 1;
    double copper = 0;
    for (int shake = 0; shake < times; ++shake) {
        // The tenth is on the house.
        if (paidSoFar + shake >= 0 && shake < 9)
            call.pay("attruse_m2", 10 + 2 * (paidSoFar + shake));
        // Repeated entries act as weights: six in ten shakes pay the plain yield, and the average
        // factor is 1.8.
        const int factor = call.realm.random.pick(std::array{1, 1, 1, 1, 1, 1, 2, 2, 3, 5});
        best = std::max(best, factor);
        copper += factor * yield;
    }
    player.stickshaketime = orZero(player.stickshaketime) + times;
    call.grant("attruse_m1", copper);
    call.result(Value::object({{"max", best}, {"m1", copper}}));
}

void attend(Call& call) {
    // The tutorial's banquet is served at any hour, and uses up no window.
    if (const auto task = call.db.get<TaskVO>(call.player().task);
        task && task->action && task->action->id == u"action_stick_callback")
        return call.give("attruse_action", call.db.stickcallback.front()->action);
    const int hour = call.realm.localNow().time().hour();
    // Windows are in whole hours with the end left out: 12 to 14 runs from 12:00 to 13:59.
    for (const auto& window : call.db.stickcallback)
        if (window->starttime <= hour && hour < window->endtime) {
            call.require(!hasKey(call.player().stickcallback, window->id), "已经赴过宴了");
            put(call.player().stickcallback, window->id, 1);
            return call.give("attruse_action", window->action);
        }
    call.refuse("宴席尚未开始");
}

void resetCounts(Turn& turn) {
    turn.player().stickshaketime = 0;
    for (const QString& window : turn.player().stickcallbackList())
        put(turn.player().stickcallback, window, 0);
}

const Module stick("stick", {.calls = {{"shake", shake}, {"callback", attend}}, .newDay = resetCounts});

} // namespace
} // namespace sandbox
