#include "gallery/Scenes.h"
#include "routes/index.h"

#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <memory>
#include <set>

namespace {

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Rest {
    double share = 0, framesPerSecond = 0, pixelsPerFrame = 0;
};

/// Frames as a window runs them while nothing is touched: one only when there is work, at most one a frame interval,
/// each painting what changed. Over `seconds` of the clock, the share of a core that they take.
Rest rest(Client& game, QImage& screen, double seconds = 1) {
    Stage& stage = *game.services.stage;
    Runtime& runtime = game.services.runtime;
    game.ui.settle();
    {
        QPainter painter(&screen);
        stage.takeDamage();
        stage.render(painter, screen.rect(), Onto::Anything);
    }
    const double end = game.clock.ticks() + seconds * 1000, before = cpuSeconds();
    double last = game.clock.ticks(), pixels = 0;
    int frames = 0;
    for (;;) {
        const auto wait = stage.needsPaint() ? std::optional<double>(0) : runtime.nextWork();
        const double due = wait ? std::max(game.clock.ticks() + *wait, last + runtime.frameInterval) : end + 1;
        if (due > end)
            break;
        game.clock.advance(due - game.clock.ticks());
        last = due;
        runtime.frame();
        ++frames;
        if (const QRegion damage = stage.takeDamage(); !damage.isEmpty()) {
            for (const QRect& rect : damage)
                pixels += double(rect.width()) * rect.height();
            QPainter painter(&screen);
            stage.render(painter, damage, Onto::LastPicture);
        }
    }
    const double spent = cpuSeconds() - before;
    game.clock.advance(end - game.clock.ticks());
    return {spent / seconds, frames / seconds, frames ? pixels / frames : 0};
}

struct Resting : Client {
    QImage screen{1920, 1080, QImage::Format_RGB32};

    Resting() {
        services.stage->setSize(screen.width(), screen.height());
        enterGrown();
    }
};

struct Shown {
    Dialog* dialog;
    bool popup;

    bool operator==(const Shown&) const = default;
};

/// The screens on the stage, panels then popups, each in the order of painting.
std::vector<Shown> dialogs() {
    std::vector<Shown> found;
    for (const auto& layer : App::dialog->children())
        for (const auto& child : layer->children())
            if (auto* dialog = dynamic_cast<Dialog*>(child.get()))
                found.push_back({dialog, layer != App::dialog->children().front()});
    return found;
}

/// As "HeroListView>HeroShipInfoView>SkillListAddView".
QString stackOf(const std::vector<Shown>& shown) {
    QStringList names;
    for (const Shown& one : shown)
        names << one.dialog->name;
    return names.join(u'>');
}

/// The centres of what takes a tap on the topmost screen, but its ways out.
std::vector<QPointF> tapsOn(Client& game, const Dialog& top) {
    static const QStringList ways{"close", "cancel", "sure", "no", "ok", "yes"};
    Stage& stage = *game.services.stage;
    std::set<Node*> seen;
    std::vector<QPointF> taps;
    constexpr double step = 12;
    for (double y = step / 2; y < stage.height(); y += step)
        for (double x = step / 2; x < stage.width(); x += step) {
            Node* taker = Client::tapTaker(stage.hitTest({x, y}));
            if (!taker || !top.contains(*taker) || taker == &top || ways.contains(taker->name) ||
                !seen.insert(taker).second)
                continue;
            taps.push_back(taker->boundsIn(stage).center());
        }
    return taps;
}

/// A state to come back to: a scene and the taps after it.
struct Path {
    const Scene* scene;
    std::vector<QPointF> taps;
};

void replay(Client& game, const Path& path) {
    // A tap may have logged out or changed server.
    if (!App::db->passport)
        game.enterGrown();
    // A tournament that a tap entered would bring each round's result over whatever comes next.
    if (App::db->passport->qualifier > 0)
        game.edit([](sandbox::Turn& turn) { turn.player().qualifier = 0; });
    App::dialog->closeAll(true);
    App::dialog->showPanel<GameFrontView>();
    game.ui.rest();
    path.scene->show(game);
    game.ui.rest();
    for (const QPointF tap : path.taps) {
        game.ui.tapAt(tap);
        game.ui.rest();
    }
}

/// Taps everything on the topmost screen of `path`, and calls `found` each time a popup comes up over a screen as one
/// does; from those, `depth` more taps down.
void crawl(Client& game, const Path& path, int depth, const std::function<void()>& found) {
    replay(game, path);
    const auto before = dialogs();
    if (before.empty())
        return;
    const auto calls = game.calls().size();
    bool asBefore = true;
    for (const QPointF tap : tapsOn(game, *before.back().dialog)) {
        if (!asBefore)
            replay(game, path);
        game.ui.tapAt(tap);
        game.ui.rest();
        const auto now = dialogs();
        asBefore = now == before && game.calls().size() == calls;
        if (asBefore || now.size() < 2 || !now.back().popup || std::ranges::find(before, now.back()) != before.end())
            continue;
        Path next{path.scene, path.taps};
        next.taps.push_back(tap);
        found();
        if (depth > 0)
            crawl(game, next, depth - 1, found);
        asBefore = false;
    }
}

/// The main screen, with nothing touched.
void rest_main(benchmark::State& state) {
    Resting game;
    game.ui.rest();
    for (auto _ : state) {
        const Rest main = rest(game, game.screen, 2);
        state.counters["core_pct"] = main.share * 100;
        state.counters["fps"] = main.framesPerSecond;
        state.counters["pixels_per_frame"] = main.pixelsPerFrame;
    }
}

/// Every popup over each screen that opens it, as the gallery opens it and as tapping what each screen of the gallery
/// shows brings it up, two taps deep: the share of a core (per cent) that each takes at rest, by the screens shown;
/// and the worst of them, whose screens the label names.
void rest_popups(benchmark::State& state) {
    for (auto _ : state) {
        auto game = std::make_unique<Resting>();
        std::map<QString, double> shares;
        double worst = 0;
        QString worstStack;
        // What stands once the screens have come to rest. A stack that changes while it is measured, as a popup
        // that closes by itself, is not at rest: it is named, and its figure left out.
        const auto measure = [&] {
            game->ui.rest();
            const auto shown = dialogs();
            const QString stack = stackOf(shown);
            if (shown.size() < 2 || !shown.back().popup || shares.contains(stack))
                return;
            const Rest still = rest(*game, game->screen);
            if (const QString after = stackOf(dialogs()); after != stack) {
                std::fprintf(stderr, "rest_popups: %s left out: it became %s\n", qUtf8Printable(stack),
                             qUtf8Printable(after));
                state.counters["stacks_changed"] += 1;
                return;
            }
            shares[stack] = still.share * 100;
            if (still.share * 100 > worst) {
                worst = still.share * 100, worstStack = stack;
                state.counters["worst_fps"] = still.framesPerSecond;
                state.counters["worst_pixels_per_frame"] = still.pixelsPerFrame;
            }
        };
        const std::vector<Scene> scenes = Scenes::all();
        for (const Scene& scene : scenes) {
            if (scene.beforeLogin || scene.name.contains(u'-'))
                continue;
            for (bool afresh = false;; afresh = true) {
                try {
                    Path path{&scene, {}};
                    replay(*game, path);
                    measure();
                    crawl(*game, path, 1, measure);
                    break;
                } catch (const std::exception& failure) {
                    // Earlier taps may have spent what the scene needs (energy, a draw, an entry): once more on a
                    // new role.
                    if (!afresh) {
                        game.reset();
                        game = std::make_unique<Resting>();
                        continue;
                    }
                    // The stacks after where it stopped go unmeasured: say which and why, so that the count can be
                    // read.
                    std::fprintf(stderr, "rest_popups: %s left unfinished: %s\n", qUtf8Printable(scene.name),
                                 qUtf8Printable(QString(failure.what()).section(u'\n', 0, 0)));
                    state.counters["scenes_failed"] += 1;
                    break;
                }
            }
        }
        for (const auto& [pair, share] : shares)
            state.counters[pair.toStdString()] = share;
        state.counters["pairs"] = double(shares.size());
        state.counters["worst_pct"] = worst;
        state.SetLabel("worst: " + worstStack.toStdString());
    }
}

BENCHMARK(rest_main)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(rest_popups)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
