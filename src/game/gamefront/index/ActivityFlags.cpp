/*
 * Decides for each activity in a fixed table whether its card carries a dot, and keeps the answers
 * in two Config hashes, one per hub. update runs the rules tied to one event with that event's
 * data, updateAll runs the whole table with empty data, and anyRaised sums up a hub. Both ways of
 * deciding need a loaded player.
 */
#include "game/gamefront/index/ActivityFlags.h"

#include "core/utils/Progress.h"
#include "game/Game.h"
#include "game/common/Belongings.h"

namespace ActivityFlags {
namespace {

// Holds references only and is built for a single call of a rule, so a rule must not keep it.
struct Situation {
    const ActivityVO& activity;
    const PassportVO& player;
    /// What the event carried.
    const Value& data;

    bool levelReached() const { return orZero(activity.level) <= player.level; }
};

// The rule is a plain function pointer, so a lambda in the table cannot capture; whatever it needs
// must come through Situation.
struct Flag {
    const char* activity;
    Hub hub;
    const char* event;
    bool (*rule)(const Situation&);
};

bool campaignRuns(const Situation& now) {
    const auto& campaign = now.activity.action;
    return campaign && valueIn(Value(App::db->server)["campaign"], campaign->id).truthy() && now.levelReached();
}

bool trialWaits(const Situation& now) {
    // Stays raised until both archives are there.
    return !(now.player.bloodyarchive1 && now.player.bloodyarchive2) && now.levelReached();
}

bool shakesLeft(const Situation& now) {
    // With 5 shakes allowed and 3 used the flag is up; at 5 used it falls.
    return vipAt(now.player.vip)->shake > orZero(now.player.stickshaketime);
}

// The activity's name serves twice, as the key of its record and as the key in the hub's hash.
// Rows may share an event, as the first three do, and are then decided together.
constexpr Flag flags[] = {
    {"activity_challenge", Hub::Fights, ServerEvent::CAMPAIGN_UPDATE, campaignRuns},
    {"activity_qualifier", Hub::Fights, ServerEvent::CAMPAIGN_UPDATE, campaignRuns},
    {"activity_worldboss", Hub::Fights, ServerEvent::CAMPAIGN_UPDATE, campaignRuns},
    {"activity_bloody", Hub::Fights, PassportEvent::BLOODYARCHIVE2_UPDATE, trialWaits},
    {"activity_taobao", Hub::Fights, PassportEvent::TAOBAO_UPDATE,
     [](const Situation& now) { return now.levelReached(); }},
    {"activity_skillpiece", Hub::Fights, PassportEvent::PIECESKILL_UPDATE,
     [](const Situation& now) { return !now.data.isNothing() && now.levelReached(); }},
    {"activity_ladder", Hub::Fights, PassportEvent::LADDERRANK_UPDATE,
     [](const Situation& now) { return now.data.truthy(); }},
    {"activity_lucky", Hub::Adventures, PassportEvent::VOTE_UPDATE,
     [](const Situation& now) { return now.player.vote.isEmpty() || now.player.vote == u"0"; }},
    {"activity_gameshoot", Hub::Adventures, PassportEvent::ADVENTURE_UPDATE,
     [](const Situation& now) { return numberIn(now.player.adventure, "adventurerandom_archery") > 0; }},
    {"activity_gamestar", Hub::Adventures, PassportEvent::ADVENTURE_UPDATE,
     [](const Situation& now) { return numberIn(now.player.adventure, "adventuremission_stargazing") > 0; }},
    {"activity_stickcallback", Hub::Adventures, PassportEvent::STICKCALLBACK_UPDATE,
     [](const Situation&) { return Utils::getStickCallback() == 1; }},
    {"activity_tree", Hub::Adventures, PassportEvent::STICKSHAKETIME_UPDATE, shakesLeft},
};

QHash<QString, bool>& flagsOf(Hub hub) {
    return hub == Hub::Fights ? Config::activityTip : Config::adventureTip;
}

void decide(const Flag& flag, const Value& data) {
    flagsOf(flag.hub)[flag.activity] = flag.rule({*App::db->get<ActivityVO>(flag.activity), *App::db->passport, data});
}

} // namespace

std::vector<const char*> eventsOf(Hub hub) {
    std::vector<const char*> events;
    for (const Flag& flag : flags)
        if (flag.hub == hub && std::ranges::count(events, flag.event) == 0)
            events.push_back(flag.event);
    return events;
}

void update(const QString& event, const Value& data) {
    for (const Flag& flag : flags)
        if (event == QLatin1String(flag.event))
            decide(flag, data);
}

void updateAll() {
    for (const Flag& flag : flags)
        decide(flag, {});
}

bool anyRaised(Hub hub) {
    // The const view spares the hash a detach while its values are read. An empty hash gives
    // false.
    return std::ranges::any_of(std::as_const(flagsOf(hub)), std::identity());
}

} // namespace ActivityFlags
