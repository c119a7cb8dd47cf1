#pragma once

#include "rtmp/Link.h"

#include <map>

namespace rtmp {

/// A server's end of one client's connection. It accepts the client's "connect" and "createStream" itself, and answers
/// a media player's asks for a stream as a server that has none.
class Peer {
public:
    /// Takes the socket over. Destroying the peer drops the connection, and any listener may do so.
    Peer(QTcpSocket* accepted, const AliasTable& aliases);

    /// Both answer in the encoding that the call came in.
    void answer(double transaction, const Value& result);
    void fail(double transaction, const QString& description);
    /// Calls a method of the client, in the object encoding that it connected with.
    void invoke(const QString& method, const Values& arguments);

    Signal<const Command&> called;
    Signal<> ended;

private:
    void onCommand(const Command& command);
    void refuse(double transaction, const QString& code, const QString& description);
    void reply(Command answer);

    Link link;
    bool connected = false;
    Encoding objectEncoding = Encoding::Amf3;
    /// How each call that waits for its answer came.
    std::map<double, Encoding> waiting;
    Lifetime lifetime;
};

} // namespace rtmp
