/*
 * Runs the built client and sandbox as separate processes and follows a login from the portal to
 * the player's record. The test's own loader plays the part of the login page: it fetches the
 * gateway and token that the client is then started with.
 */
#include "base/Value.h"
#include "support/Printing.h"
#include "support/StageTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

namespace {

using Programs = StageTest;

TEST_F(Programs, TheRealClientLogsInToTheRealSandbox) {
    const QString bin = QCoreApplication::applicationDirPath();
    QProcess sandbox, client;
    sandbox.start(bin + "/zendrik-sandbox", {"--root", PACK_DIR});
    ASSERT_TRUE(sandbox.waitForReadyRead());
    // The first line that the sandbox prints is its portal's address.
    const QString portal = sandbox.readLine().trimmed();

    Value entry;
    runtime.loader.loadText(
        portal + "?action=gateway&gid=zendrik&username=ci&password=ci&sid=1",
        {life, [&](const auto& body) { entry = Value::fromJson(body.value()).value()["content"]; }});
    ui.settle();
    ASSERT_TRUE(entry["token"].truthy());

    // The log is read from standard error, so readAll must take that channel.
    client.setReadChannel(QProcess::StandardError);
    client.start(bin + "/zendrik",
                 {"--root", PACK_DIR, "dev=1", "gateway=" + entry["gateway"].text(), "token=" + entry["token"].text()});
    QString log;
    // The alias is set last, once the player's record has arrived.
    for (const QDeadlineTimer deadline(40'000); !log.contains("设置别名: 1_") && !deadline.hasExpired();) {
        // Waits in short turns, so that the deadline is checked even while the client is silent.
        client.waitForReadyRead(200);
        log += client.readAll();
    }
    // A second more, in which a client that crashes or logs an error just after the login is still
    // caught.
    client.waitForFinished(1000);
    log += client.readAll();
    EXPECT_EQ(client.state(), QProcess::Running);
    EXPECT_TRUE(log.contains("设置别名: 1_")) << qUtf8Printable(log.right(600));
    // The token must not show up in the log either.
    EXPECT_FALSE(log.contains("[error]") || log.contains(entry["token"].text()));
    for (QProcess* program : {&client, &sandbox}) {
        program->kill();
        program->waitForFinished();
    }
}

} // namespace
