#include "server/frame/Portal.h"

#include "server/frame/Realm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>

namespace sandbox {
namespace {

QJsonObject success(const QJsonValue& content) {
    return {{"code", 0}, {"content", content}};
}

QJsonObject failure(const QString& text) {
    return {{"code", 1}, {"content", text}};
}

} // namespace

Portal::Portal(Accounts& accounts, const QString& gatewayAddress)
    : accounts(accounts), gatewayAddress(gatewayAddress), listener([this](QTcpSocket* socket) {
          QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { guarded([&] { serve(*socket); }); });
          QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }) {}

void Portal::serve(QTcpSocket& socket) {
    constexpr qint64 longestRequest = 16 << 10;
    if (!socket.peek(longestRequest).contains("\r\n\r\n")) {
        if (socket.bytesAvailable() >= longestRequest)
            socket.abort();
        return;
    }
    const QByteArrayList words = socket.readAll().split(' ');
    const QUrl url = QUrl::fromEncoded(words.value(1));
    const bool found = words[0] == "GET" && url.path() == u"/portal";
    const QByteArray body = found ? QJsonDocument(answer(QUrlQuery(url))).toJson(QJsonDocument::Compact) : "";
    socket.write("HTTP/1.1 " + QByteArray(found ? "200 OK" : "404 Not Found") +
                 "\r\nContent-Type: application/json; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket.disconnectFromHost();
}

QJsonObject Portal::answer(const QUrlQuery& query) {
    const auto value = [&](const QString& key) { return query.queryItemValue(key, QUrl::FullyDecoded); };
    const QString action = value("action"), account = value("username");
    if (action == u"list")
        return list(account);
    if (action == u"ljgateway") {
        // There is no channel operator to ask. The line break keeps its users apart from accounts with a password.
        if (value("userId").isEmpty() || value("token").isEmpty())
            return failure("渠道登录已失效");
        return enter(value("channelCode") + u'\n' + value("userId"), toInt(value("sid")));
    }
    if (action != u"login" && action != u"gateway")
        return failure("未知的请求");
    if (account.isEmpty() || account.contains(u'\n') || !accounts.checkPassword(account, value("password")))
        return failure("账号或密码错误");
    return action == u"login" ? success("") : enter(account, toInt(value("sid")));
}

QJsonObject Portal::list(const QString& account) const {
    QJsonArray servers;
    for (const ServerEntry& entry : serverList)
        servers << QJsonObject{{"sid", entry.sid},
                               {"zone", entry.zone},
                               {"name", entry.name},
                               {"status", entry.status},
                               {"publicAddress", gatewayAddress}};
    // Without a last server the client would choose the newest, which is not open.
    return success(QJsonObject{{"servers", servers},
                               {"lastserver", accounts.lastServer(account, freshServer)},
                               {"maintain", maintenance},
                               {"dashbroad", broadcast}});
}

QJsonObject Portal::enter(const QString& account, int sid) {
    if (!maintenance.isEmpty() || (sid != grownServer && sid != freshServer))
        return failure("服务器尚未开放");
    return success(
        QJsonObject{{"gateway", gatewayAddress}, {"dev", dev}, {"token", accounts.issueToken({account, sid})}});
}

} // namespace sandbox
