#pragma once

#include "rtmp/Link.h"

namespace rtmp {

/// A server's end of one client's connection. It accepts the client's "connect" itself.
class Peer {
public:
    /// Takes the socket over. Destroying the peer drops the connection, and any listener may do so.
    Peer(QTcpSocket* accepted, const AliasTable& aliases);

    void answer(double transaction, const Value& result);
    void fail(double transaction, const QString& description);
    /// Calls a method of the client.
    void invoke(const QString& method, const Values& arguments);

    Signal<const Command&> called;
    Signal<> ended;

private:
    void onCommand(const Command& command);

    Link link;
    bool connected = false;
    Lifetime lifetime;
};

} // namespace rtmp
