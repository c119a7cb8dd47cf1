#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace sandbox {

/// What the portal and the gateway both know: who may log in, and with which token.
class Accounts {
public:
    struct Ticket {
        QString account;
        int sid = 0;
    };

    /// Any name is welcome, and keeps the password that it first gave.
    bool checkPassword(const QString& account, const QString& password);
    QString issueToken(const Ticket& ticket);
    std::optional<Ticket> ticketOf(const QString& token) const;
    int lastServer(const QString& account, int byDefault) const { return lastServers.value(account, byDefault); }

private:
    struct Secret {
        QByteArray salt;
        QByteArray digest;
    };

    QHash<QString, Secret> secrets;
    QHash<QString, Ticket> tickets;
    QHash<QString, int> lastServers;
};

} // namespace sandbox
