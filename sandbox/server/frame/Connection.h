#pragma once

#include "rtmp/Peer.h"
#include "server/frame/Call.h"

namespace sandbox {

/// One client at the gateway, and what it has been told so far.
class Connection {
public:
    explicit Connection(QTcpSocket* socket) : peer(socket, DataBase::aliases()) {}

    rtmp::Peer peer;
    /// Null until a token has been accepted.
    Realm* realm = nullptr;
    Role* role = nullptr;
    Lifetime lifetime;

    void logIn(Realm& server, Role& own);
    bool playing() const { return role && role->player; }

    /// Runs the request's handler and gives the answer. Throws a Refusal, after which nothing has changed.
    Value perform(const Request& request);
    /// Adds the roots that differ from what the client holds; all of them, the first time.
    void addChanges(const Value& delta);
    void pushChanges();
    void push(const QString& name, const Value& data) { peer.invoke("callback", {name, data}); }

private:
    Ref<CacheBase> playerChanges();

    Ref<PassportVO> sentPlayer;
    Ref<ServerVO> sentServer;
};

} // namespace sandbox
