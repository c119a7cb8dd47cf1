/*
 * Builds the runtime and the managers, points the App slots at them and empties those slots again
 * on destruction. provide() creates an object that lives as long as `life` runs, lend() registers
 * one that is owned elsewhere, and both queue their own undoing on `life`. App::init() comes after
 * the constructor, since it adds the dialog, tip and log layers to the stage and may use the
 * loader. Files that fail to load are collected in `untold` and reach the player later as one tip.
 */
#include "core/global/Services.h"

#include "App.h"
#include "base/Address.h"
#include "base/Guard.h"
#include "core/global/ChatManager.h"
#include "core/global/EffectManager.h"
#include "core/global/MyDragManager.h"
#include "core/global/MyLogManager.h"
#include "core/global/PanelManager.h"
#include "core/global/SoundManager.h"
#include "core/global/SplashScreen.h"
#include "core/global/TipManager.h"
#include "core/utils/UIPoolUtil.h"
#include "db/DataBase.h"
#include "ui/Markup.h"

#include <cstdio>

template <class T, class... Args>
void Services::provide(Checked<T>& slot, Args&&... args) {
    // The closure holds the only lasting reference. The slot is emptied before that reference is
    // dropped, so it never points at an object under destruction.
    auto service = std::make_shared<T>(std::forward<Args>(args)...);
    slot = service.get();
    life.onEnd([&slot, service]() mutable {
        slot = nullptr;
        service.reset();
    });
}

// Takes no ownership: `service` has to stay alive until `life` ends.
template <class T>
void Services::lend(Checked<T>& slot, T& service) {
    slot = &service;
    life.onEnd([&slot] { slot = nullptr; });
}

Services::Services(Clock& clock, const QString& root, Random seed, AudioOutput& audio)
    : runtime(clock, root), stage(std::make_shared<Stage>(Config::STAGE_WIDTH, Config::STAGE_HEIGHT)), random(seed) {
    Config::reset();
    runtime.fetcher.resolve = App::getResPath;
    // Built at each call, so a resource path that init() sets later is still picked up.
    runtime.fetcher.folders = [] {
        return std::vector<Fetcher::Folder>{{App::getResPath(Config::brelt), "the resource folder"},
                                            {App::getResPath(Config::cacheURL), "the resource server"},
                                            {Config::resPath, "the resources"}};
    };
    runtime.fetcher.onFailed.connect(life, [](const QString& what) { App::log->warn("Load error:", what); });
    // The log is silent unless in development, and the screens draw around what is missing, so a player would
    // otherwise never learn why buttons and backdrops are gone.
    runtime.fetcher.onFileFailed.connect(life, [this](const QString& file) {
        std::fprintf(stderr, "%s is missing or malformed\n", qUtf8Printable(file));
        untold << file;
        // Only the first failure queues the call. Three files failing in one turn give sizes 1, 2
        // and 3, hence one tip with three lines. Tying the call to `context` drops it if the
        // services go first.
        if (untold.size() == 1)
            QMetaObject::invokeMethod(
                &context, [this] { guarded([this] { tellBrokenFiles(); }); }, Qt::QueuedConnection);
    });

    // They go in the reverse order, so the panels still find all that they use.
    lend(App::clock, clock);
    lend(App::random, random);
    lend(App::asset, runtime.assets);
    lend(App::loader, runtime.loader);
    lend(App::mloader, runtime.pictures);
    lend(App::timer, runtime.timers);
    lend(App::render, runtime.render);
    lend(App::lang, runtime.lang);
    provide(App::log);
    provide(App::db);
    provide(App::events);
    provide(App::sound, runtime.fetcher, audio);
    provide(App::chatMessage);
    provide(App::effect);
    provide(App::tip);
    provide(App::drag);
    provide(App::splash);
    provide(App::dialog);
}

void Services::tellBrokenFiles() {
    // Files that fail together share one tip, which a second would replace.
    QStringList lines;
    // Emptying the list here lets the next failure queue a new tip.
    for (const QString& file : std::exchange(untold, {}))
        lines << "文件缺失或已损坏：" + escapeMarkup(file);
    App::dialog->tip(lines.join("<br>"));
}

Services::~Services() {
    // The views leave while the App slots are still filled, because their leaving code may reach
    // the managers. Only then does `life` release them.
    stage->leave();
    stage->removeChildren();
    UIPoolUtil::clear();
    runtime.sweep();
    life.end();
    // init() sets this one directly, so ending `life` does not clear it.
    App::stage = nullptr;
    Config::reset();
}

void App::init(Stage& main) {
    stage = &main;
    // Parameters go in first, as the settings copied below may be among them.
    for (const auto& [name, value] : main.parameters)
        Config::set(name, value);

    Runtime& runtime = Runtime::current();
    runtime.frameInterval = 1000.0 / Config::GAME_FPS;
    runtime.clipInterval = Config::MOVIE_INTERVAL;
    runtime.scrollByDrag = Config::touchScrollEnable;
    runtime.scrollByWheel = Config::mouseWheelEnable;

    main.addChild(*dialog);
    main.addChild(*tip);
    main.addChild(*log);
    // Every screen carries its own layout, so nothing reads this archive.
    if (!Config::uiPath.isEmpty())
        loader->loadBytes(Config::uiPath, {});
}

// An address with a colon, such as one with a scheme, is taken as complete. Any other is placed
// under the resource path.
QString App::getResPath(const QString& url) {
    return url.contains(u':') ? url : fileAddress(Config::resPath, url);
}
