/*
 * Searches the reward tables for a thing and lists the records that offer it. Wars and level
 * rewards are searched in full; the later groups are tried only while fewer than three sources are
 * known. That is tested before a group and not within it, so the list can grow longer than three.
 */
#include "game/common/card/Sources.h"

#include "App.h"
#include "db/DataBase.h"
#include "db/enum/Enums.h"

namespace {

/// Vaguer sources are only looked for while the card has room.
constexpr int rowsInView = 3;

void addRewarding(Records<VOBase>& sources, const auto& candidates, const Ref<VOBase>& thing) {
    // any_of adds a candidate once, even if several of its rewards name the thing.
    for (const auto& candidate : candidates)
        if (std::ranges::any_of(candidate->rewards, [&](const auto& reward) { return reward->item == thing; }))
            sources.push_back(candidate);
}

} // namespace

Records<VOBase> sourcesOf(const Ref<VOBase>& thing) {
    const DataBase& db = *App::db;
    const bool isSkill = bool(thing.as<SkillVO>());
    Records<VOBase> sources;
    for (const auto& war : db.war)
        addRewarding(sources, war->battles, thing);
    addRewarding(sources, db.levelreward, thing);

    // A skill is looked for directly, anything else through its piece: a uuid of 12 looks up
    // itempiece_12.
    if (const auto boxed = isSkill ? thing : db.getDataById("itempiece_" + thing->uuid);
        boxed && sources.size() < rowsInView)
        addRewarding(sources, db.itempandora, boxed);
    if (isSkill && sources.size() < rowsInView)
        for (const auto& war : db.piecewar)
            if (std::ranges::any_of(war->pieces, [&](const auto& set) { return set->uuid == thing->uuid; }))
                sources.push_back(war);
    // front() below needs a non-empty list.
    if (!db.itemopenbox.empty() && sources.size() < rowsInView)
        for (const auto& contents : db.openboxtmp)
            if (contents->items.contains(thing))
                sources.push_back(db.itemopenbox.front());

    // Keeps the promise of a result that is never empty.
    if (sources.empty())
        sources.push_back(DialogEnum::EVENTLIST());
    return sources;
}
