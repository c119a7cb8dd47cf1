/*
 * Reads a player's line-up from stagefighter, in which the index is the position and an entry may
 * hold no hero.
 */
#include "game/common/LineUp.h"

#include "db/enum/Enums.h"

namespace LineUp {

CheckedList<LineUpEntry> countNum(const PassportVO& player, const Records<StagePosVO>& stages) {
    CheckedList<LineUpEntry> entries;
    for (const auto& stage : stages) {
        // Relies on stages sorted by rising level. With levels 1, 5 and 10, a player of level 5
        // gets two open cells and a lock showing 10.
        if (orZero(player.level) < stage->level) {
            entries.push_back({.locked = true, .level = stage->level});
            return entries;
        }
        // One entry is added per stage, so the size is the index of the current stage.
        const Value key = player.stagefighter.value(entries.size());
        entries.push_back({key.isText() ? key.text() : QString()});
    }
    entries.push_back({.locked = true});
    return entries;
}

Records<StagePosVO> stages() {
    const auto fighter = HeroTypeEnum::FIGHTER();
    return fighter ? fighter->stages : Records<StagePosVO>();
}

Ref<PlayerHeroVO> heroOf(const PassportVO& player, const Value& entry) {
    return entry.isText() ? player.getPlayerhero(entry.text()) : entry.as<PlayerHeroVO>();
}

int positionOf(const PassportVO& player, const Value& entry) {
    int position = player.stagefighter.size() - 1;
    while (position >= 0 && player.stagefighter[position] != entry)
        --position;
    return position;
}

// The step must not be 0, since the search ends by leaving the list.
int neighbour(const PassportVO& player, int position, int step) {
    for (int next = position + step; player.stagefighter.has(next); next += step)
        if (heroOf(player, player.stagefighter[next]))
            return next;
    return -1;
}

} // namespace LineUp
