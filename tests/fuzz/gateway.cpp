#include "rtmp/Client.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

QTcpServer* gateway;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    gateway = new QTcpServer;
    gateway->listen(QHostAddress::LocalHost);
    return 0;
}

/// A gateway that says the input and hangs up. An even first byte puts a greeting before the rest; an odd one
/// leaves the handshake to the input. Calls are waiting to be answered, and a call of "drop" destroys the client.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    if (size == 0)
        return 0;
    auto client = std::make_unique<rtmp::Client>(AliasTable());
    bool ended = false;
    Lifetime run;
    client->statusChanged.connect(run, [&](const QString& code) {
        if (code == rtmp::status::success)
            client->call("more", {code}, [](const Value& value) { value.toString(); });
        ended |= code == rtmp::status::closed || code == rtmp::status::failed || code == rtmp::status::rejected;
    });
    client->invoked.connect(run, [&](const QString& name, const Values& arguments) {
        Value::list(arguments).toString();
        if (name == u"drop")
            client.reset(), ended = true;
    });
    const auto note = [](const Value& value) { value.toString(), value["code"].text(); };
    client->call("first", {1}, note, note);
    client->call("second", {}, note);
    client->connect(QString("rtmp://127.0.0.1:%1/game").arg(gateway->serverPort()));

    for (const QDeadlineTimer limit(5'000); !gateway->hasPendingConnections() && !limit.hasExpired();)
        QCoreApplication::processEvents();
    QTcpSocket* peer = gateway->nextPendingConnection();
    if (data[0] % 2 == 0)
        peer->write(QByteArray(1 + 2 * 1536, 3));
    peer->write(data + 1, qsizetype(size - 1));
    peer->disconnectFromHost();
    while (!ended)
        QCoreApplication::processEvents();
    client.reset();
    delete peer;
    // Whatever is left of this input now is a leak.
    rtmp::collectCycles();
    return 0;
}
