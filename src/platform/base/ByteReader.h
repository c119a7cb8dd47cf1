#pragma once

#include <QByteArray>
#include <QtEndian>
#include <stdexcept>

/// Bytes from outside are malformed, cut short or over a limit.
struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The one way to read outside bytes: every read is checked against the end and throws DecodeError.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : rest(bytes) {}

    qsizetype remaining() const { return rest.size(); }
    bool atEnd() const { return rest.isEmpty(); }

    /// A view into the input, so a false length allocates nothing.
    QByteArrayView bytes(qsizetype count) {
        if (count < 0 || count > rest.size())
            throw DecodeError("unexpected end of data");
        const QByteArrayView taken = rest.first(count);
        rest = rest.sliced(count);
        return taken;
    }
    quint8 byte() { return quint8(bytes(1)[0]); }
    template <class T>
    T big() {
        return qFromBigEndian<T>(bytes(sizeof(T)).data());
    }
    template <class T>
    T little() {
        return qFromLittleEndian<T>(bytes(sizeof(T)).data());
    }

private:
    QByteArrayView rest;
};
