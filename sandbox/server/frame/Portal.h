#pragma once

#include "server/frame/Accounts.h"
#include "server/frame/Listener.h"

#include <QJsonObject>
#include <QUrlQuery>

namespace sandbox {

/// The web portal: logs accounts in, lists the servers and hands out tokens for the gateway.
class Portal {
public:
    Portal(Accounts& accounts, const QString& gatewayAddress);

    QString address() const { return listener.address("http", "portal"); }

    /// The notices of the server list, as markup. A maintenance notice also bars entry.
    QString maintenance;
    QString broadcast;
    /// The developer flag that clients are given.
    int dev = 1;

private:
    void serve(QTcpSocket& socket);
    QJsonObject answer(const QUrlQuery& query);
    QJsonObject list(const QString& account) const;
    QJsonObject enter(const QString& account, int sid);

    Accounts& accounts;
    QString gatewayAddress;
    Listener listener;
};

} // namespace sandbox
