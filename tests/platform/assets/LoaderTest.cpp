#include "support/StageTest.h"
#include "ui/Image.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

struct Loading : StageTest {
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(root.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void load(const QString& address, bool cache = true) {
        runtime.loader.loadText(address, {life, [this](const auto& text) { got << text.value_or("-"); }}, {cache});
    }

    QStringList got;
};

TEST_F(Loading, AnswersInOrderOnALaterTurnAndStaysBelowTheRoot) {
    write("a", "old");
    // A query or a fragment of a local address names no other file.
    for (const QString& address :
         {QString("a"), QString("a?v=1#x"), QString("none"), "../" + QFileInfo(root.path()).fileName() + "/a",
          root.filePath("a"), "file://" + root.filePath("a")})
        load(address);
    EXPECT_TRUE(got.isEmpty());
    ui.settle();
    write("a", "new");
    load("a");
    load("a", false);
    ui.settle();
    EXPECT_EQ(got.join(' '), "old old - - - - old new");
}

TEST_F(Loading, ARequestThatTimesOutIsTriedOnceMoreAndNeverNamed) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QString reported;
    runtime.fetcher.onFailed.connect(life, [&](const QString& what) { reported = what; });
    load(QString("http://127.0.0.1:%1/?password=secret").arg(silent.serverPort()));
    int requests = 0;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = silent.nextPendingConnection();
        QObject::connect(socket, &QIODevice::readyRead, [&, socket] { requests += socket->readAll().count("GET"); });
    });
    for (int attempt = 1; attempt <= 2; ++attempt) {
        for (const QDeadlineTimer deadline(5000); requests < attempt && !deadline.hasExpired();)
            QCoreApplication::processEvents();
        ASSERT_EQ(requests, attempt);
        clock.advance(Fetcher::timeOut);
        runtime.frame();
    }
    ui.settle();
    EXPECT_EQ(got.join(' '), "-");
    EXPECT_EQ(reported, "a remote address");
}

TEST_F(Loading, ASchemeInCapitalsIsStillAnHttpRequest) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray asked;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QIODevice::readyRead, [&, socket] {
            asked += socket->readAll();
            if (asked.contains("\r\n\r\n"))
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nremote");
        });
    });
    load(QString("HTTP://127.0.0.1:%1/ui/version").arg(server.serverPort()));
    for (const QDeadlineTimer deadline(5000); got.isEmpty() && !deadline.hasExpired();) {
        QCoreApplication::processEvents();
        runtime.frame();
    }
    EXPECT_TRUE(asked.startsWith("GET /ui/version HTTP/1.1")) << asked.toStdString();
    EXPECT_EQ(got.join(' '), "remote");
}

TEST_F(Loading, AnImageShowsOnlyItsLatestSkinAndReportsFailure) {
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(root.filePath("red.png"));
    write("bad.png", "\x89PNG but no more");
    Image& image = stage.add<Image>(at(0, 0, 40, 40));
    std::vector<bool> loads;
    image.onLoad.connect(life, [&](bool loaded) { loads.push_back(loaded); });
    image.setSkin("./bad.png");
    ui.settle();
    image.setSkin("./missing.png");
    image.setSkin("./red.png");
    EXPECT_EQ(ui.picture().pixel(39, 39), qRgb(255, 0, 0));
    EXPECT_EQ(loads, (std::vector{false, true}));

    // Off the stage it gives its pixels up, and has them back at once even when the cache has dropped them too.
    const auto held = image.shared_from_this();
    image.removeFromParent();
    ui.picture();
    red.scaled(2000, 2000).save(root.filePath("large.jpg"));
    QFile::copy(root.filePath("large.jpg"), root.filePath("larger.jpg"));
    for (const char* address : {"./large.jpg", "./larger.jpg"})
        runtime.pictures.load(address, {});
    ui.settle();
    ASSERT_TRUE(runtime.pictures.cached("./red.png").image.isNull());
    QFile::remove(root.filePath("red.png"));
    stage.addChild(image);
    EXPECT_EQ(ui.picture().pixel(39, 39), qRgb(255, 0, 0));
    EXPECT_EQ(loads.size(), 2u);
}

} // namespace
