#pragma once

#include "rtmp/Command.h"

namespace rtmp {

enum class Side { Client, Server };

/// One end of a connection, without the socket: handshake, chunks, acknowledgements and pings.
class Protocol {
public:
    Protocol(Side side, const AliasTable& aliases);

    /// Throws DecodeError.
    void receive(QByteArrayView bytes);
    /// The next command that has arrived in full. Throws DecodeError.
    std::optional<Command> next();

    /// Held back until the handshake is over.
    void send(const Command& command, Encoding encoding);
    /// Tells the peer the window and the chunk size, as a server does before it accepts.
    void announceLimits();
    /// What is now to be written to the peer.
    QByteArray takeOutput() { return std::exchange(output, {}); }

private:
    /// Returns the bytes that follow the handshake.
    QByteArrayView shakeHands(QByteArrayView bytes);
    bool shaken() const;
    void obey(const Message& message);
    void send(const Message& message);

    Side side;
    AliasTable aliases;
    ChunkReader chunks;
    QByteArray greeting;
    QByteArray heldBack;
    QByteArray output;
    qsizetype chunkSize = initialChunkSize;
    /// These wrap around, as they do on the wire.
    quint32 received = 0;
    quint32 acknowledged = 0;
    quint32 peerWindow = 0;
    quint32 ownWindow = 0;
};

} // namespace rtmp
