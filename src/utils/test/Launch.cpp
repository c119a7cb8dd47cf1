/*
 * Builds the desktop program around an entry: it reads the command line, creates clock, audio,
 * services and window, puts the entry on the stage and runs the event loop. The locals are
 * destroyed in reverse, so the window goes before the services, and these before the audio and
 * clock they were given.
 */
#include "utils/test/Launch.h"

#include "core/global/Services.h"
#include "display/Window.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <cstdio>

int launch(int argc, char** argv, const std::function<std::shared_ptr<Test>(Host)>& makeEntry) {
    // The game scales itself, so it wants the screen's real pixels.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Qt reads the scaling variable while the application is constructed, so it has to be set by
    // now.
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("玄甲烽歌");
    QGuiApplication::setApplicationVersion("1.0");

    QString root = QCoreApplication::applicationDirPath() + "/../pack";
    std::vector<std::pair<QString, QString>> parameters;
    for (QStringList rest = QCoreApplication::arguments().mid(1); !rest.isEmpty();) {
        const QString argument = rest.takeFirst();
        // A closing "--root" without a directory falls through to the usage text and exit code 2.
        if (argument == "--root" && !rest.isEmpty()) {
            root = rest.takeFirst();
        } else if (argument.contains(u'=')) {
            // Only the first equals sign splits, so "a=b=c" gives a and "b=c".
            parameters.emplace_back(argument.section(u'=', 0, 0), argument.section(u'=', 1));
        } else {
            std::fprintf(stderr, "usage: %s [--root DIR] [key=value...]\n", argv[0]);
            return 2;
        }
    }

    SystemClock clock;
    const auto audio = AudioOutput::device();
    Services services(clock, root, Random(QRandomGenerator::system()->generate64()), *audio);
    // Set before the entry joins the stage, as that starts it.
    services.stage->parameters = parameters;
    Window window(services.runtime, *services.stage);
    window.setTitle(QGuiApplication::applicationName());
    services.stage->addChild(*makeEntry({.exit = QCoreApplication::exit}));
    window.showPlaced();
    return QGuiApplication::exec();
}
