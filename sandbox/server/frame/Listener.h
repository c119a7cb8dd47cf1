#pragma once

#include "base/Guard.h"

#include <QNetworkProxy>
#include <QTcpServer>

namespace sandbox {

/// Listens on a free port of the loopback interface.
class Listener {
public:
    explicit Listener(std::function<void(QTcpSocket*)> accept) {
        server.setProxy(QNetworkProxy::NoProxy);
        if (!server.listen(QHostAddress::LocalHost))
            throw std::runtime_error("cannot listen: " + server.errorString().toStdString());
        QObject::connect(&server, &QTcpServer::newConnection, [this, accept = std::move(accept)] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                guarded([&] { accept(socket); });
        });
    }

    QString address(const QString& scheme, const QString& path) const {
        return QString("%1://127.0.0.1:%2/%3").arg(scheme).arg(server.serverPort()).arg(path);
    }

private:
    QTcpServer server;
};

} // namespace sandbox
