#pragma once

#include "server/frame/Connection.h"
#include "server/frame/Portal.h"

#include <QSet>
#include <list>

namespace sandbox {

/// The stand-in portal and gateway. It shares nothing with a client in the same process.
class Sandbox {
public:
    /// Both must outlive it. Only the store's static records are used, and none is changed.
    Sandbox(const DataBase& db, const Clock& clock);

    Portal& portal() { return web; }
    QString gatewayAddress() const { return listener.address("rtmp", "zendrik"); }
    /// Call whenever the clock has moved; it works at most once for each of its seconds.
    void tick();

    // The rest is for tests. Calls go by module and action: "hero.buy".

    /// Skips the portal.
    QString issueToken(const QString& account, int sid = grownServer) { return accounts.issueToken({account, sid}); }
    /// Nothing is on its way between the gateway and the clients of this process. Portal requests do not count.
    static bool settled() { return rtmp::Link::allSettled(); }

    /// All that have arrived, oldest first.
    std::vector<Request> calls;

    /// The role that logged in last.
    PassportVO& player() const { return *lastRole->player; }
    /// Changes the state of the role that logged in last, and pushes the difference.
    void edit(const std::function<void(Turn&)>& change);
    /// The same for any role, logged in or not.
    void edit(const QString& account, int sid, const std::function<void(Turn&)>& change);
    /// To every client, as it is.
    void push(const QString& name, const Value& data) { invoke("callback", {name, data}); }
    void invoke(const QString& method, const Values& arguments);

    /// Such calls wait, unperformed, until release().
    void hold(const QString& call) { held.insert(call); }
    void release();
    /// The next such call gets this answer and is not performed.
    void answerNext(const QString& call, const Value& answer) { scripted[call] = answer; }
    /// `reason` is that of a Refusal.
    void refuseNext(const QString& call, const Value& reason = notNow) { answerNext(call, errorRecord(call, reason)); }
    /// Every answer passes through it on its way out.
    std::function<Value(const Value&)> tamper;
    bool isHolding() const { return std::ranges::any_of(waiting, &Callback<>::alive); }
    void dropLinks() { connections.clear(); }

private:
    void accept(QTcpSocket* socket);
    void receive(Connection& connection, const rtmp::Command& command);
    Value answerTo(Connection& connection, const Request& request);
    Value logIn(Connection& connection, const QString& token);
    Value errorRecord(const QString& call, const Value& reason) const;
    void edit(Realm& realm, Role& role, const std::function<void(Turn&)>& change);
    void publish(Realm& realm, const Connection* upToDate = nullptr);
    Realm& realmOf(int sid);

    const DataBase& db;
    const Clock& clock;
    Accounts accounts;
    std::map<int, Realm> realms;
    std::list<Connection> connections;
    Checked<Realm> lastRealm;
    Checked<Role> lastRole;
    qint64 lastTick = 0;
    QSet<QString> held;
    std::vector<Callback<>> waiting;
    QHash<QString, Value> scripted;
    Listener listener;
    Portal web;
};

} // namespace sandbox
