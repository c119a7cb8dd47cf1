/*
 * Saves a picture of each wanted scene into a directory and prints its path with the faults found.
 * Without names it takes all scenes; a class name takes all states of that class, a full scene
 * name just the one. It returns 2 for wrong usage, 1 if a scene had faults or a name matched
 * nothing, and otherwise 0.
 */
#include "gallery/Scenes.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Qt chooses its platform when the application is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList wanted = QCoreApplication::arguments().mid(1);
    if (wanted.size() < 2 || wanted.takeFirst() != "--out") {
        std::fprintf(stderr, "usage: %s --out DIR [ClassName...]\n", argv[0]);
        return 2;
    }
    const QDir out(wanted.takeFirst());
    out.mkpath(".");

    bool failed = false;
    // Names are struck off as scenes match them; what is left at the end matched none.
    QStringList unknown = wanted;
    for (const Scene& scene : Scenes::all()) {
        const QString className = scene.name.section(u'-', 0, 0);
        if (!wanted.isEmpty() && !wanted.contains(className) && !wanted.contains(scene.name))
            continue;
        unknown.removeAll(className);
        unknown.removeAll(scene.name);

        // A fresh client for each scene, so that none starts from what another left behind.
        Client game;
        QStringList faults;
        try {
            faults = Scenes::play(scene, game);
        } catch (const std::exception& error) {
            faults << error.what();
        }
        const QString file = out.filePath(scene.name + ".png");
        // Taken even after an exception, to show how far the scene got.
        if (!game.ui.picture().save(file, nullptr, 85))
            faults << "cannot be written";
        std::printf("%s %s\n", qUtf8Printable(file), qUtf8Printable(faults.join("; ")));
        failed |= !faults.isEmpty();
    }
    for (const QString& name : unknown)
        std::fprintf(stderr, "no screen is named %s\n", qUtf8Printable(name));
    return failed || !unknown.isEmpty();
}
