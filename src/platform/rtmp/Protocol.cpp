/*
 * Translates between commands and the peer's byte stream, leaving the socket to its owner.
 * receive() passes bytes through the handshake to the chunk reader; next() is then to be called
 * until it gives nothing, since it also obeys control messages and sends a due acknowledgement.
 * Messages sent before the handshake is over wait in `heldBack`, and the rest gathers in `output`.
 */
#include "rtmp/Protocol.h"

#include "base/Random.h"

namespace rtmp {
namespace {

constexpr char version = 3;
constexpr qsizetype blockSize = 1536;
/// The version, the peer's own block, and its echo of ours.
constexpr qsizetype greetingSize = 1 + 2 * blockSize;
constexpr quint16 pingRequest = 6;
constexpr quint16 pingResponse = 7;

template <class T>
QByteArray bigEndian(T number) {
    QByteArray bytes(sizeof(T), Qt::Uninitialized);
    qToBigEndian(number, bytes.data());
    return bytes;
}

/// A zero time, four zeros that ask for the plain handshake, and filler that need not be secret.
QByteArray ownGreeting() {
    QByteArray bytes = version + QByteArray(8, 0);
    for (Random filler(1); bytes.size() <= blockSize;)
        bytes += char(filler.below(256));
    return bytes;
}

} // namespace

Protocol::Protocol(Side side, const AliasTable& aliases) : side(side), aliases(aliases) {
    if (side == Side::Client)
        output = ownGreeting();
}

void Protocol::receive(QByteArrayView bytes) {
    received += quint32(bytes.size());
    chunks.feed(shaken() ? bytes : shakeHands(bytes));
}

std::optional<Command> Protocol::next() {
    while (const auto message = chunks.next()) {
        if (message->type == Message::Type::Amf0Command || message->type == Message::Type::Amf3Command)
            return decode(*message, aliases);
        obey(*message);
    }
    // Unsigned subtraction survives the wrap: 5 - 0xfffffff0 is 21. A window of 0 means that the
    // peer has set none.
    if (peerWindow > 0 && received - acknowledged >= peerWindow) {
        acknowledged = received;
        send({Message::Type::Acknowledgement, bigEndian(received)});
    }
    return std::nullopt;
}

void Protocol::send(const Command& command, Encoding encoding) {
    send(encode(command, encoding));
}

void Protocol::announceLimits() {
    constexpr char dynamicLimit = 2;
    constexpr quint32 roomyChunk = 4096;
    ownWindow = 2'500'000;
    send({Message::Type::WindowSize, bigEndian(ownWindow)});
    send({Message::Type::PeerBandwidth, bigEndian(ownWindow) + dynamicLimit});
    send({Message::Type::ChunkSize, bigEndian(roomyChunk)});
    // Changed after the message that announces it, which the peer still reads by the old size.
    chunkSize = roomyChunk;
}

QByteArrayView Protocol::shakeHands(QByteArrayView bytes) {
    const qsizetype before = greeting.size();
    // Stops at 3073 bytes: with 3000 there, 73 of 100 new ones are taken and 27 go on to the chunk
    // reader.
    const qsizetype taken = std::min(bytes.size(), greetingSize - before);
    greeting.append(bytes.first(taken));
    if (!greeting.isEmpty() && greeting[0] != version)
        throw DecodeError("the peer does not speak RTMP");
    // True once, when the peer's whole block is in. A server greets only now, ahead of its echo; a
    // client did so when constructed.
    if (before <= blockSize && greeting.size() > blockSize) {
        if (side == Side::Server)
            output += ownGreeting();
        output += greeting.sliced(1, blockSize);
    }
    if (shaken())
        output += std::exchange(heldBack, {});
    return bytes.sliced(taken);
}

bool Protocol::shaken() const {
    return greeting.size() == greetingSize;
}

void Protocol::obey(const Message& message) {
    ByteReader in(message.body);
    if (message.type == Message::Type::WindowSize) {
        peerWindow = in.big<quint32>();
    } else if (message.type == Message::Type::PeerBandwidth) {
        // Answered only when the window changes, so a repeated limit brings no reply.
        if (const auto window = in.big<quint32>(); std::exchange(ownWindow, window) != window)
            send({Message::Type::WindowSize, bigEndian(window)});
    } else if (message.type == Message::Type::UserControl && in.big<quint16>() == pingRequest) {
        send({Message::Type::UserControl, bigEndian(pingResponse) + bigEndian(in.big<quint32>())});
    }
}

// Chunked even while held back, so each message keeps the chunk size that held at its place in the
// order.
void Protocol::send(const Message& message) {
    (shaken() ? output : heldBack) += chunked(message, chunkSize);
}

} // namespace rtmp
