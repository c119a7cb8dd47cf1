#pragma once

#include "base/ByteReader.h"

#include <QHash>
#include <optional>

namespace rtmp {

struct Message {
    enum class Type : quint8 {
        ChunkSize = 1,
        Abort = 2,
        Acknowledgement = 3,
        UserControl = 4,
        WindowSize = 5,
        PeerBandwidth = 6,
        Amf3Command = 17,
        Amf0Command = 20,
    };

    Type type{};
    QByteArray body;
};

inline constexpr qsizetype initialChunkSize = 128;

/// A message as it goes on the wire. Throws std::length_error when it is too long for one.
QByteArray chunked(const Message& message, qsizetype chunkSize);

/// Puts messages together from interleaved chunks, which may arrive in any portions.
/// It follows the peer's chunk size and aborts itself. Times and stream ids matter only to media and are dropped.
class ChunkReader {
public:
    void feed(QByteArrayView bytes);
    /// Nothing until another message is whole. Throws DecodeError.
    std::optional<Message> next();

private:
    /// What a chunk inherits from the one before it on its stream.
    struct Header {
        Message::Type type{};
        qsizetype length = 0;
        bool extendedTime = false;
    };
    struct Stream {
        Header header;
        QByteArray partial;
    };

    /// The stream that the chunk was added to; null while the chunk has not arrived in full.
    Stream* takeChunk();
    void obey(const Message& message);

    QByteArray buffer;
    qsizetype consumed = 0;
    QHash<quint32, Stream> streams;
    qsizetype chunkSize = initialChunkSize;
    qsizetype partialBytes = 0;
};

} // namespace rtmp
