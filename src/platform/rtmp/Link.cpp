#include "rtmp/Link.h"

#include "base/Guard.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>
#include <sys/socket.h>

namespace rtmp {
namespace {

std::vector<const Link*>& openLinks() {
    static std::vector<const Link*> links;
    return links;
}

} // namespace

Link::Link(Side side, QTcpSocket* socket, const AliasTable& aliases) : socket(socket), protocol(side, aliases) {
    openLinks().push_back(this);
    socket->setParent(nullptr);
    // Queued, because a socket also reports from inside the call that writes to it.
    const auto on = [&](auto signal, auto handler) {
        const auto entry = [callback = Callback<>(open, handler)] { guarded(callback); };
        QObject::connect(socket, signal, socket, entry, Qt::QueuedConnection);
    };
    on(&QTcpSocket::connected, [this] { flush(); });
    on(&QTcpSocket::readyRead, [this] { read(); });
    on(&QTcpSocket::errorOccurred, [this] { end(); });
}

Link::Link(const QString& host, quint16 port, const AliasTable& aliases) : Link(Side::Client, new QTcpSocket, aliases) {
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->connectToHost(host, port);
}

Link::Link(QTcpSocket* accepted, const AliasTable& aliases) : Link(Side::Server, accepted, aliases) {}

Link::~Link() {
    std::erase(openLinks(), this);
    socket->abort();
    socket->deleteLater();
}

void Link::send(const Command& command, Encoding encoding) {
    protocol.send(command, encoding);
    flush();
}

void Link::announceLimits() {
    protocol.announceLimits();
    flush();
}

void Link::finish() {
    flush();
    finishing = true;
    // Half a close: the other end reads all that was sent, and its own close ends the link. Closing outright with its
    // last words unread would reset the connection, and with it what it had still to read.
    if (socket->bytesToWrite() == 0)
        ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
    else
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket = socket] {
            if (socket->bytesToWrite() == 0)
                ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
        });
    // Nor does it wait for ever on one that never hangs up.
    QTimer::singleShot(5000, socket, [callback = Callback<>(open, [this] { end(); })] { guarded(callback); });
}

bool Link::allSettled() {
    return std::ranges::all_of(openLinks(), [](const Link* link) {
        return std::ranges::any_of(openLinks(), [link](const Link* other) { return link->settledWith(*other); });
    });
}

bool Link::settledWith(const Link& other) const {
    return socket->state() == QTcpSocket::ConnectedState && socket->localPort() == other.socket->peerPort() &&
           socket->peerPort() == other.socket->localPort() && bytesSent > 0 && bytesSent == other.bytesRead;
}

void Link::read() {
    const Lifetime::Token stillOpen = open.token();
    try {
        const QByteArray bytes = socket->readAll();
        bytesRead += bytes.size();
        // Once finishing, what the other end still says goes unheard: nothing more may be written.
        if (finishing)
            return;
        protocol.receive(bytes);
        while (const auto command = protocol.next()) {
            guarded([&] { received(*command); });
            if (!stillOpen || finishing)
                return;
        }
        flush();
    } catch (const DecodeError&) {
        end();
    }
}

void Link::flush() {
    if (socket->state() != QTcpSocket::ConnectedState)
        return;
    if (bytesSent == 0)
        socket->setSocketOption(QTcpSocket::LowDelayOption, 1);
    bytesSent += socket->write(protocol.takeOutput());
    socket->flush();
}

void Link::end() {
    open.end();
    std::erase(openLinks(), this);
    socket->abort();
    ended();
}

} // namespace rtmp
