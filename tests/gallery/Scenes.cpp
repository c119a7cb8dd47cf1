/*
 * Gathers the scenes that other files declare, adds one for each registered screen without a scene
 * of exactly its name, and plays them. Scenes enter a shared map while static objects are
 * constructed, and the map's order by name is the order of all().
 */
#include "gallery/Scenes.h"

#include "utils/test/Screens.h"

namespace {

// Made on first use, because Scenes objects in other files may be constructed before any global of
// this one.
std::map<QString, Scene>& declared() {
    static std::map<QString, Scene> scenes;
    return scenes;
}

/// Class name to class path.
std::map<QString, QString> registered() {
    PanelTable table;
    registerScreens(table);
    std::map<QString, QString> paths;
    for (const auto& [path, entry] : table.all())
        paths.emplace(path.section(u'.', -1), path);
    return paths;
}

} // namespace

Scenes::Scenes(std::initializer_list<Scene> scenes) {
    // If a name is declared twice, the first to arrive stays.
    for (const Scene& scene : scenes)
        declared().emplace(scene.name, scene);
}

std::vector<Scene> Scenes::all() {
    std::map<QString, Scene> scenes = declared();
    for (const auto& [name, path] : registered()) {
        // A declared scene takes precedence. A screen declared only with states, as "X-1", still
        // gets a plain "X" here.
        scenes.try_emplace(name, Scene{name, [screen = Screen{path}](Client& game) {
                                           App::dialog->showPanel(screen);
                                           game.ui.rest();
                                       }});
    }
    std::vector<Scene> sorted;
    for (const auto& [name, scene] : scenes)
        sorted.push_back(scene);
    return sorted;
}

QStringList Scenes::play(const Scene& scene, Client& game) {
    QStringList faults;
    // Ends the connections on return, since their handlers write into the local list of faults.
    Lifetime watching;
    Runtime& runtime = game.services.runtime;
    runtime.assets.onMissing.connect(watching, [&](const QString& skin) { faults << "no skin " + skin; });
    runtime.fetcher.onFailed.connect(watching, [&](const QString& file) { faults << "no file " + file; });
    if (!scene.beforeLogin)
        game.enterGrown();
    scene.show(game);
    game.ui.picture();

    // "BattleFightView-4-cry" gives "BattleFightView". A name whose first part is no registered
    // screen is not checked for being open.
    const QString className = scene.name.section(u'-', 0, 0);
    if (registered().contains(className) && !game.ui.visible(className))
        faults << className + " did not open";
    faults.removeDuplicates();
    return faults;
}
