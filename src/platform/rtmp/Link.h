#pragma once

#include "base/Lifetime.h"
#include "rtmp/Protocol.h"

class QTcpSocket;

namespace rtmp {

/// Commands over a socket, for either side. Its signals come only from the event loop, and their listeners may
/// destroy it, which closes the socket.
class Link {
public:
    /// The client's side. It ends at once when the host is empty.
    Link(const QString& host, quint16 port, const AliasTable& aliases);
    /// The server's side; takes the socket over.
    Link(QTcpSocket* accepted, const AliasTable& aliases);
    ~Link();

    void send(const Command& command, Encoding encoding);
    void announceLimits();
    /// Sends nothing more, and ends when the other end, having read all that was sent, hangs up.
    void finish();

    /// Every link of this process has its other end here too, and has handled all that was sent to it.
    /// Lets whoever runs both sides wait for them without sleeping.
    static bool allSettled();

    Signal<const Command&> received;
    /// The peer has left, could not be reached or sent bad bytes. Nothing follows.
    Signal<> ended;

private:
    Link(Side side, QTcpSocket* socket, const AliasTable& aliases);

    void read();
    void flush();
    void end();
    bool settledWith(const Link& other) const;

    QTcpSocket* socket;
    Protocol protocol;
    qint64 bytesSent = 0;
    qint64 bytesRead = 0;
    bool finishing = false;
    Lifetime open;
};

} // namespace rtmp
