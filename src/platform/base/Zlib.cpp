/*
 * Packs and unpacks whole buffers with zlib: inflated() grows its output round by round up to a
 * limit, while deflated() reserves the worst case first and trims afterwards.
 */
#include "base/Zlib.h"

#include "base/ByteReader.h"

#include <QScopeGuard>
#include <zlib.h>

QByteArray inflated(QByteArrayView stream, qsizetype limit) {
    z_stream state{};
    if (inflateInit(&state) != Z_OK)
        throw std::bad_alloc();
    // Frees zlib's state on the throws below as well as on return.
    const auto release = qScopeGuard([&] { inflateEnd(&state); });
    state.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    state.avail_in = uInt(stream.size());

    QByteArray out;
    int status = Z_OK;
    while (status == Z_OK && out.size() <= limit) {
        // Grows with what really comes out; one byte over the limit shows that the stream is too long.
        const qsizetype done = out.size();
        // With a large limit, a 100-byte stream gets room for 464 bytes, then 928, then 1856.
        out.resize(std::min(limit + 1, std::max(done * 2, stream.size() * 4 + 64)));
        state.next_out = reinterpret_cast<Bytef*>(out.data() + done);
        state.avail_out = uInt(out.size() - done);
        status = inflate(&state, Z_NO_FLUSH);
        out.resize(out.size() - state.avail_out);
    }
    // Tested before the status, because a stream stopped by the limit may still be at Z_OK and
    // would be reported as corrupt.
    if (out.size() > limit)
        throw DecodeError("compressed data is too large");
    // Input that ends early makes inflate() return an error once it can no longer progress, which
    // ends the loop without Z_STREAM_END.
    if (status != Z_STREAM_END)
        throw DecodeError("compressed data is corrupt");
    return out;
}

QByteArray deflated(QByteArrayView bytes, int level) {
    // Goes in as the buffer's capacity and comes back from compress2() as the packed length.
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              uLong(bytes.size()), level);
    out.truncate(qsizetype(size));
    return out;
}
