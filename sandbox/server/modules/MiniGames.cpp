/*
 * Runs the daily mini games, of which some are a series of missions and others pay a random bonus.
 * Starting uses up a play and notes the game for the role; stopping reads that note to know what
 * to pay. The new day restores the plays and sets the series back to the beginning.
 */
#include "server/frame/Module.h"

namespace sandbox {
namespace {

constexpr auto playingNote = "adventuregame";
constexpr int dailyPlays = 3;

// The number of missions passed is also the index of the next, so the result is null once all are
// done.
Ref<MissionVO> nextMission(const Turn& turn, const AdventureMissionVO& series) {
    return series.missions.value(toInt(numberIn(turn.player().adventuremission, series.id)));
}

void start(Call& call) {
    const auto game = call.record<AdventureGameVO>(0);
    const auto series = game.as<AdventureMissionVO>();
    call.require(!series || nextMission(call, *series), "今日的关卡已全部通过");
    call.require(call.count(game->id) > 0, "今日的次数已经用完");
    addTo(call.player().adventure, game->id, -1);
    call.role.notes.set(playingNote, game->id);
}

void giveByChance(Turn& turn, const Records<AdventureBonusVO>& rewards) {
    double total = 0;
    for (const auto& reward : rewards)
        total += reward->weight;
    double lot = turn.realm.random.next() * total;
    // Takes the weights off the lot until it drops below zero. With weights 5, 3 and 2 and a lot
    // of 6, the first leaves 1 and the second makes it -2, so the second reward is given.
    for (const auto& reward : rewards)
        if ((lot -= reward->weight) < 0)
            return turn.give(reward->item->id, reward->value);
}

/// A series goes on after a win, without a new start.
void stop(Call& call) {
    const auto game = call.find<AdventureGameVO>(call.role.notes[playingNote].text());
    const bool won = call.integer(0) == 1;
    if (const auto series = game.as<AdventureMissionVO>(); series && won) {
        const auto mission = nextMission(call, *series);
        call.require(mission);
        call.give(mission->rewards);
        addTo(call.player().adventuremission, game->id, 1);
        // The note stays, so the next win pays the next mission. A loss, or the end of a random
        // game, clears it below.
        return;
    }
    if (won)
        giveByChance(call, game.as<AdventureRandomVO>()->rewards);
    call.role.notes.set(playingNote, nullptr);
}

void newDay(Turn& turn) {
    for (const char* game : {"adventurerandom_archery", "adventuremission_stargazing"}) {
        // Tops up to three plays but takes none away: 1 becomes 3, while 5 stays 5.
        put(turn.player().adventure, game, std::max<double>(dailyPlays, turn.count(game)));
        put(turn.player().adventuremission, game, 0);
    }
}

const Module adventure("adventure", {.calls = {{"start", start}, {"stop", stop}}, .newDay = newDay});

} // namespace
} // namespace sandbox
