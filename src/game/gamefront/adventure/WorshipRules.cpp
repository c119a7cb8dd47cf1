/*
 * Works out from the player's and the server's records which worship rewards exist and which can
 * be claimed now. The two daily ladders share one calculation, while chests depend on the common
 * score and on the player's list of opened ones.
 */
#include "game/gamefront/adventure/WorshipRules.h"

#include "core/utils/TimeUtils.h"
#include "game/Game.h"

namespace Worship {
namespace {

// The counter already includes a claim made today. With 3 days counted and the last claim today,
// index 2 is shown as day 3 and not allowed; tomorrow the same counter gives index 3 as day 4.
Claim dailyClaim(const WorshipVO& ladder, double days, double lastTime, bool entitled) {
    const bool done = TimeUtils::isToday(lastTime);
    const int index = toInt(days) - (done ? 1 : 0);
    return {ladder.rewards.value(index), entitled && !done, index + 1};
}

} // namespace

Ref<PassportVO> idol() {
    // The server may send a record with an empty id or "0", which counts as no idol.
    const auto named = App::db->server->worshipboss;
    return named && !named->id.isEmpty() && named->id != u"0" ? named : nullptr;
}

bool playerIsIdol() {
    return idol() && idol()->id == App::db->passport->id;
}

Chest stateOf(const WorshipSettingVO& chest) {
    // Tested before the score, because an opened chest usually meets its requirement as well and
    // would show as ready.
    if (App::db->passport->worship.contains(chest.id))
        return Chest::Opened;
    return chest.require > orZero(App::db->server->worshipscore) ? Chest::Closed : Chest::Ready;
}

Claim claimOf(const QString& id) {
    const PassportVO& player = *App::db->passport;
    if (id == u"worship_member")
        return dailyClaim(*WorshipEnum::MEMBER(), player.worshipmember, player.worshipmembertime, bool(idol()));
    if (id == u"worship_boss")
        return dailyClaim(*WorshipEnum::BOSS(), player.worshipboss, player.worshipbosstime, playerIsIdol());
    // Other ids are not looked up and give a claim without a step. The day is left at 0, which
    // marks a chest.
    const auto chest = id.contains(u"worship_activity") ? App::db->get<WorshipSettingVO>(id) : nullptr;
    return {chest, chest && stateOf(*chest) == Chest::Ready};
}

} // namespace Worship
