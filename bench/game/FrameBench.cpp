/*
 * Times painting at 1920 by 1080: a bare copy of the pixels as a yardstick, the whole main screen,
 * its small repaints at rest, a fight, and the hero list scrolled with few and many rows. All but
 * the copy start from a Playing client, already entered and painted once. Its frame() advances the
 * interface by one frame interval and paints the result, and setup inside a loop is done with the
 * timer paused.
 */
#include "game/common/group/hero/HeroShowView.h"
#include "game/ui/Kit.h"
#include "routes/battle.h"
#include "routes/hero.h"
#include "server/world/Fight.h"
#include "support/Client.h"
#include "support/SampleData.h"
#include "ui/List.h"

#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstring>
#include <functional>

namespace {

const QSize fullHd(1920, 1080);

struct Playing : Client {
    Playing() {
        services.stage->setSize(fullHd.width(), fullHd.height());
        enterGrown();
        ui.inFlight = [] { return false; };
        // Painted here so that a timed loop does not begin with the first picture.
        ui.picture();
    }
    void frame() {
        ui.advance(services.runtime.frameInterval);
        ui.picture();
    }
};

void frame_copy(benchmark::State& state) {
    QImage from(fullHd, QImage::Format_RGB32), to(fullHd, QImage::Format_RGB32);
    from.fill(Qt::red);
    for (auto _ : state) {
        // At four bytes a pixel, one copy moves 1920 * 1080 * 4 = 8,294,400 bytes.
        std::memcpy(to.bits(), from.constBits(), from.sizeInBytes());
        // Makes the compiler assume the copied bytes are read, so that it cannot drop the copy.
        benchmark::ClobberMemory();
    }
}

// Nothing is advanced between iterations, so each one renders the full rectangle of the same
// moment.
void frame_main(benchmark::State& state) {
    Playing game;
    QImage screen(fullHd, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&screen);
        game.services.stage->render(painter, screen.rect());
    }
}

void everyNode(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (const auto& child : node.children())
        everyNode(*child, visit);
}

void putOutGlows(Node& node) {
    if (auto* glow = dynamic_cast<Glow*>(&node))
        glow->setPulsing(false);
}

// Stops the tweens of the direct children only; deeper nodes keep theirs.
void holdBreath(Node& node) {
    if (dynamic_cast<HeroShowView*>(&node))
        for (const auto& child : node.children())
            Runtime::current().tweens.kill(*child);
}

/// The main screen at rest with `still` applied to every node; an iteration repaints one frame in which what still
/// moves changed.
void repaintAtRest(benchmark::State& state, void (*still)(Node&), const char* stopped) {
    Playing game;
    everyNode(*game.services.stage, still);
    game.ui.rest();
    game.ui.picture();
    for (auto _ : state) {
        state.PauseTiming();
        // Frames that change nothing are run untimed until the stage has something to paint. After
        // 31 such frames in a row the benchmark gives up, as otherwise a stopped animation would
        // keep it here for ever.
        for (int frames = 0; !game.services.stage->needsPaint(); ++frames) {
            if (frames > 30)
                return state.SkipWithError(stopped);
            game.ui.advance(game.services.runtime.frameInterval);
        }
        state.ResumeTiming();
        game.ui.picture();
    }
}

/// The heroes breathe, with the glows put out.
void frame_breath(benchmark::State& state) {
    repaintAtRest(state, putOutGlows, "the heroes stopped breathing");
}

/// The glows pulse, with the heroes holding their breath.
void frame_pulse(benchmark::State& state) {
    repaintAtRest(state, holdBreath, "the glows stopped pulsing");
}

/// An iteration is one frame; the fight starts again whenever it has ended.
void frame_fight(benchmark::State& state) {
    Playing game;
    for (auto _ : state) {
        if (!game.isOpen<BattleFightView>()) {
            state.PauseTiming();
            // Seeded afresh at each restart, so every fight draws from the same random sequence.
            // The role's own line-up stands on both sides.
            Random random(1);
            const auto side = sandbox::lineUpOf(sampleData(), game.server.player());
            App::dialog->showPanel<BattleFightView>({sandbox::fight(side, side, random)});
            state.ResumeTiming();
        }
        game.frame();
    }
}

void scrollHeroList(benchmark::State& state, int rows) {
    Playing game;
    const auto heroes = Ref<ObjectVO>::make();
    for (int row = 0; row < rows; ++row) {
        const auto hero = Ref<PlayerHeroVO>::make();
        hero->id = "playerhero:" + toText(row);
        // Templates are reused in turn once there are more rows than heroes in the database.
        hero->template_ = App::db->hero[row % App::db->hero.size()]->id;
        hero->exp = row * 37 % 5000;
        heroes->set(hero->id, hero);
    }
    game.player().playerhero = heroes;
    game.open<HeroListView>();
    auto& list = game.ui.get<ListBase>("HeroListView._mcItem");
    // With fewer rows than asked for, the figure would stand for a shorter list.
    if (list.count() != rows)
        return state.SkipWithError("the list lacks rows");
    double step = 45;
    for (auto _ : state) {
        ScrollBar& bar = list.scrollBar();
        // Turns round before a step would leave the range: at 90 of 100 the next value would be
        // 135, so the step becomes -45 and the bar goes to 45.
        if (bar.value() + step > bar.max() || bar.value() + step < 0)
            step = -step;
        bar.setValue(bar.value() + step);
        game.frame();
    }
}

void list_short(benchmark::State& state) {
    scrollHeroList(state, 50);
}

void list_long(benchmark::State& state) {
    scrollHeroList(state, 5000);
}

BENCHMARK(frame_copy)->Unit(benchmark::kMillisecond);
BENCHMARK(frame_main)->Unit(benchmark::kMillisecond);
// A fixed count makes each run cover the same number of repaints, where the library would
// otherwise choose it from the measured time.
BENCHMARK(frame_breath)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(frame_pulse)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(frame_fight)->Unit(benchmark::kMillisecond)->Iterations(1500);
BENCHMARK(list_short)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(list_long)->Unit(benchmark::kMillisecond)->Iterations(2000);

} // namespace
