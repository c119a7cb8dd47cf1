#include "rtmp/Protocol.h"

/// The first byte chooses the portions in which the rest arrives.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static const QByteArray handshake(3073, 3);
    rtmp::Protocol protocol(rtmp::Side::Server, {});
    protocol.receive(handshake);
    try {
        ByteReader in({data, qsizetype(size)});
        for (const qsizetype portion = in.byte() + 1; !in.atEnd();) {
            protocol.receive(in.bytes(std::min(portion, in.remaining())));
            while (const auto command = protocol.next())
                protocol.send(*command, rtmp::Encoding::Amf3);
        }
    } catch (const DecodeError&) {
    }
    // Whatever is left of this input now is a leak.
    rtmp::collectCycles();
    return 0;
}
