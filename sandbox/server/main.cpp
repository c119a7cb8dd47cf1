/*
 * Loads the game's record database, hands it with a system clock to a Sandbox and ticks that
 * server from a timer while the Qt event loop runs. A database that cannot be opened or loaded
 * ends the program with exit code 1 before a server exists.
 */
#include "server/Sandbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in portal and gateway on loopback. Prints the portal's address.");
    parser.addHelpOption();
    parser.addOption({"root", "The folder that holds ui/.", "DIR", "."});
    parser.addOption({"dev", "Gives clients the developer flag: the log and the console."});
    parser.process(application);

    QFile file(parser.value("root") + "/ui/brelt/ui/db/brelt.db");
    DataBase db;
    if (!file.open(QIODevice::ReadOnly) || !db.load(file.readAll())) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(file.fileName()));
        return 1;
    }

    const SystemClock clock;
    sandbox::Sandbox server(db, clock);
    server.portal().dev = parser.isSet("dev");
    server.portal().broadcast = "<h1>欢迎来到玄甲烽歌</h1><p>二区「群雄逐鹿」：从头开始，白手起家。</p>"
                                "<p>一区「桃园结义」：已为主公备好 60 级的角色，各种玩法尽可一试。</p>";
    QTimer timer;
    timer.callOnTimeout([&] { guarded([&] { server.tick(); }); });
    timer.start(250);

    std::printf("%s\n", qPrintable(server.portal().address()));
    // Standard output is block-buffered when it goes to a pipe, so without the flush a parent
    // process waiting for the address would not see it.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
