/*
 * Cuts an outgoing message into RTMP chunks, and rebuilds messages from incoming chunks whose
 * streams may be interleaved. feed() adds bytes to a buffer, and next() takes whole chunks off it
 * until one completes a message. Each stream remembers its last header, from which shorter headers
 * inherit, and the body gathered so far.
 */
#include "rtmp/Chunks.h"

namespace rtmp {
namespace {

constexpr qsizetype largest24 = 0xffffff;
constexpr qsizetype mostPartialBytes = 2 * largest24;

qsizetype read24(ByteReader& in) {
    const qsizetype high = in.byte();
    return high << 16 | in.big<quint16>();
}

} // namespace

QByteArray chunked(const Message& message, qsizetype chunkSize) {
    const qsizetype length = message.body.size();
    if (length > largest24)
        throw std::length_error("RTMP message is too long");
    const char stream = message.type <= Message::Type::PeerBandwidth ? 2 : 3;
    const char header[12] = {stream, 0, 0, 0, char(length >> 16), char(length >> 8), char(length), char(message.type)};
    QByteArray out(header, sizeof header);
    // With a chunk size of 128, a 300-byte body goes out as 128, 128 and 44 bytes, the last two
    // each behind the one byte 0xc3 on stream 3. An empty body leaves just the header.
    for (qsizetype at = 0; at < length; at += chunkSize) {
        if (at > 0)
            out += char(0xc0 | stream);
        out.append(message.body.constData() + at, std::min(chunkSize, length - at));
    }
    return out;
}

void ChunkReader::feed(QByteArrayView bytes) {
    buffer.remove(0, std::exchange(consumed, 0));
    buffer.append(bytes);
}

std::optional<Message> ChunkReader::next() {
    while (Stream* stream = takeChunk()) {
        if (stream->partial.size() < stream->header.length)
            continue;
        partialBytes -= stream->partial.size();
        Message message{stream->header.type, std::exchange(stream->partial, {})};
        // Obeyed before the next chunk is parsed, since a new chunk size applies from there on.
        obey(message);
        return message;
    }
    return std::nullopt;
}

ChunkReader::Stream* ChunkReader::takeChunk() {
    ByteReader in(QByteArrayView(buffer).sliced(consumed));
    if (in.atEnd())
        return nullptr;
    const quint8 first = in.byte();
    const int form = first >> 6;
    quint32 id = first & 0x3f;
    constexpr int headerSizes[] = {11, 7, 3, 0};
    // Nothing has changed yet, so the same chunk can be parsed afresh once more bytes are in.
    if (in.remaining() < (id < 2 ? id + 1 : 0) + headerSizes[form])
        return nullptr;
    if (id < 2)
        id = 64 + (id == 0 ? in.byte() : in.little<quint16>());

    if (form >= 2 && !streams.contains(id))
        throw DecodeError("RTMP chunk continues nothing");
    Stream& stream = streams[id];
    if (form < 3 && !stream.partial.isEmpty())
        throw DecodeError("RTMP message starts inside another");
    // A copy, because the payload may still be incomplete, and a second parse must start from the
    // old header.
    Header header = stream.header;
    if (form <= 2)
        header.extendedTime = read24(in) == largest24;
    if (form <= 1) {
        header.length = read24(in);
        header.type = Message::Type(in.byte());
    }
    if (form == 0)
        in.bytes(4); // message stream id

    // The extended time is repeated on continuation chunks, so the inherited flag counts for form
    // 3 too.
    const qsizetype timeSize = header.extendedTime ? 4 : 0;
    const qsizetype size = std::min(chunkSize, header.length - stream.partial.size());
    if (in.remaining() < timeSize + size)
        return nullptr;
    partialBytes += size;
    if (partialBytes > mostPartialBytes)
        throw DecodeError("too many unfinished RTMP messages");
    in.bytes(timeSize);
    stream.header = header;
    stream.partial.append(in.bytes(size));
    consumed = buffer.size() - in.remaining();
    return &stream;
}

void ChunkReader::obey(const Message& message) {
    ByteReader in(message.body);
    if (message.type == Message::Type::ChunkSize) {
        chunkSize = in.big<qint32>();
        if (chunkSize < 1)
            throw DecodeError("bad RTMP chunk size");
    } else if (message.type == Message::Type::Abort) {
        // The body gathered so far is dropped, but the header stays for later chunks to inherit.
        if (const auto stream = streams.find(in.big<quint32>()); stream != streams.end())
            partialBytes -= std::exchange(stream->partial, {}).size();
    }
}

} // namespace rtmp
