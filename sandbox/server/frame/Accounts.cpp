/*
 * Keeps salted password digests, login tickets and each account's last server in memory. The first
 * password given for an account registers it, and later ones are compared with that.
 */
#include "server/frame/Accounts.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace sandbox {
namespace {

QByteArray randomBytes() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return {reinterpret_cast<const char*>(words), sizeof words};
}

} // namespace

bool Accounts::checkPassword(const QString& account, const QString& password) {
    // contains() goes first because operator[] would insert an empty secret and make a new account
    // look known.
    const QByteArray salt = secrets.contains(account) ? secrets[account].salt : randomBytes();
    const QByteArray digest = QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256);
    if (!secrets.contains(account))
        secrets[account] = {salt, digest};
    return secrets[account].digest == digest;
}

QString Accounts::issueToken(const Ticket& ticket) {
    // Sixteen random bytes become 32 hex digits.
    const QString token = QString::fromLatin1(randomBytes().toHex());
    tickets[token] = ticket;
    lastServers[ticket.account] = ticket.sid;
    return token;
}

std::optional<Accounts::Ticket> Accounts::ticketOf(const QString& token) const {
    // The ticket stays in place, so a client can log in again with the same token.
    return tickets.contains(token) ? std::optional(tickets[token]) : std::nullopt;
}

} // namespace sandbox
