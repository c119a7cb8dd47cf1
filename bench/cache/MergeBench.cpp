/*
 * Times applyDelta on a database whose player owns 50 or 5000 things, merging a delta that holds
 * the same player with a single thing.
 */
#include "cache/Delta.h"
#include "db/DataBase.h"

#include <benchmark/benchmark.h>

namespace {

Ref<PassportVO> playerOwning(int things) {
    const auto player = Ref<PassportVO>::make();
    player->id = "player";
    player->equip = Ref<ObjectVO>::make();
    for (int i = 0; i < things; ++i) {
        const auto stack = Ref<ZitemVO>::make();
        // Ids count from 0, so the delta's only stack is "equip_1:0" with amount 1, a key the
        // database holds with amount 50 or 5000.
        stack->id = "equip_1:" + toText(i);
        stack->amount = things;
        player->equip->set(stack->id, stack);
    }
    return player;
}

void mergeInto(benchmark::State& state, int things) {
    DataBase db;
    db.passport = playerOwning(things);
    const Value delta = Value::object({{"passport", playerOwning(1)}});
    for (auto _ : state)
        benchmark::DoNotOptimize(applyDelta(db, delta, 0));
}

void merge_small(benchmark::State& state) {
    mergeInto(state, 50);
}
BENCHMARK(merge_small);

void merge_large(benchmark::State& state) {
    mergeInto(state, 5000);
}
BENCHMARK(merge_large);

} // namespace
