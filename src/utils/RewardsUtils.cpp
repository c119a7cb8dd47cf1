/*
 * Tells whether the player has a reward step to collect, by comparing the StickEnum plans with the
 * level or with today's amounts. Level plans note a claim by the step's position and daily plans
 * by the step's id, so each kind has its own helper. App::db->passport must be set before any of
 * this is called.
 */
#include "utils/RewardsUtils.h"

#include "App.h"
#include "core/utils/TimeUtils.h"
#include "db/DataBase.h"
#include "db/enum/Enums.h"

namespace RewardsUtils {
namespace {

bool hasLevelStep(const Ref<StickVO>& plan) {
    const PassportVO& player = *App::db->passport;
    for (int i = 0; plan && i < plan->settings.size(); ++i) {
        const auto& step = plan->settings[i];
        // Step 2 of a plan "p" is claimed once sticklevel has the key "p.2", so reordering the
        // settings would shift the claims.
        if (step && orZero(player.level) >= step->require && !hasKey(player.sticklevel, plan->id + u'.' + toText(i)))
            return true;
    }
    return false;
}

bool hasDailyStep(const Ref<StickVO>& plan, double amount, const Ref<ObjectVO>& claimed) {
    return plan && std::ranges::any_of(plan->settings, [&](const auto& step) {
               return step && step->require <= amount && !valueIn(claimed, step->id).truthy();
           });
}

// Amounts are kept under one key a day, so a new date starts from another entry.
double todayIn(const Ref<ObjectVO>& perDay) {
    return numberIn(perDay, TimeUtils::dayKey(TimeUtils::localNow().date()));
}

} // namespace

bool isLevelRewards() {
    return hasLevelStep(StickEnum::LEVEL());
}

bool isGrowUpRewards() {
    return hasKey(App::db->passport->stickbuy, "stick_groupup") && hasLevelStep(StickEnum::GROUPUP());
}

bool isTodaySupply() {
    return hasDailyStep(StickEnum::SUPPLY(), getTodaySupply(), App::db->passport->sticksupply);
}

bool isTodayConsume() {
    return hasDailyStep(StickEnum::CONSUME(), getTodayConsume(), App::db->passport->stickconsume);
}

double getTodaySupply() {
    return todayIn(App::db->passport->m3stat);
}

double getTodayConsume() {
    return todayIn(App::db->passport->m2stat);
}

} // namespace RewardsUtils
