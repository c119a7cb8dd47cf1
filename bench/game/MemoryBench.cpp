/*
 * Plays one long session in a single client and records the resident memory of the process on the
 * way: after the gallery's screens, after 50 and 100 fights, and after 10 and 20 new logins. The
 * stages build on each other, so their order matters to the figures. Growth between the two
 * readings of a stage shows what repetition costs, apart from what its first rounds load.
 */
#include "gallery/Scenes.h"
#include "plugin/sdk/ISDK.h"
#include "plugin/sdk/SDKEvent.h"
#include "routes/battle.h"
#include "routes/index.h"
#include "server/world/Fight.h"
#include "support/SampleData.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// The second field of statm counts resident pages: 25600 pages of 4096 bytes give 100. An
// unreadable file gives 0.
double residentMegabytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const double pages = statm.readAll().split(' ').value(1).toDouble();
    return pages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void fightOnce(Client& game, Random& random) {
    const auto side = sandbox::lineUpOf(sampleData(), game.server.player());
    App::dialog->showPanel<BattleFightView>({sandbox::fight(side, side, random)});
    // The fight is played until its view closes, not cut short, so whatever it builds up on the
    // way is included.
    game.ui.until([&] { return !game.isOpen<BattleFightView>(); }, 600'000, "the fight's end");
    App::dialog->closeAll();
    game.ui.rest();
}

void logInAgain(Client& game) {
    App::events->dispatch(SDKEvent::USER_RESELECT_SERVER);
    game.ui.tap("ServerView._btnGame");
    game.ui.until([&] { return game.isOpen<GameFrontView>(); }, 60'000, "the main screen");
    game.ui.rest();
    // Popups that came up with the login are closed, so that they do not pile up over the rounds.
    App::dialog->closeAllPopup();
    game.ui.rest();
}

/// The client and the sandbox share the process, so what it reports bounds what the client holds by itself.
/// Resident size after every screen, then after fights and logins, which should add nothing.
void memory_whole_run(benchmark::State& state) {
    for (auto _ : state) {
        Client game;
        game.services.stage->setSize(1280, 720);
        game.enterGrown();
        App::sdk->setUserId("player");
        int shown = 0, failed = 0;
        for (const Scene& scene : Scenes::all()) {
            if (scene.beforeLogin)
                continue;
            // A scene expects the role as it was at login; one that finds it changed is passed over.
            try {
                // Back to the bare main screen first, so that a scene does not open over the one
                // before it.
                App::dialog->closeAll();
                App::dialog->showPanel<GameFrontView>();
                game.ui.rest();
                scene.show(game);
                game.ui.rest();
                game.ui.picture();
                ++shown;
            } catch (const std::exception&) {
                ++failed;
            }
        }
        // Counts only scenes that were painted without an exception, so screens_MB compares
        // between runs only where this count agrees.
        state.counters["scenes"] = shown;
        state.counters["scenes_failed"] = failed;
        App::dialog->closeAll();
        game.ui.rest();
        state.counters["screens_MB"] = residentMegabytes();

        // One sequence runs through all the fights, each going on where the last stopped, and it
        // is the same in every run.
        Random random(1);
        for (int fight = 1; fight <= 100; ++fight) {
            fightOnce(game, random);
            game.ui.picture();
            if (fight == 50)
                state.counters["fights50_MB"] = residentMegabytes();
        }
        state.counters["fights100_MB"] = residentMegabytes();
        for (int login = 1; login <= 20; ++login) {
            logInAgain(game);
            game.ui.picture();
            if (login == 10)
                state.counters["logins10_MB"] = residentMegabytes();
        }
        state.counters["logins20_MB"] = residentMegabytes();
    }
}

// Once only: a second pass would start in a process already grown by the first and overwrite its
// counters.
BENCHMARK(memory_whole_run)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
