/*
 * Reads the basic structures that the other readers build on: tags, text, and bit-packed
 * rectangles and matrices. A BitReader fetches a byte only when it needs one, so when a function's
 * own reader goes away, its unused bits are dropped and the next read starts on a whole byte.
 */
#include "swf/Tags.h"

namespace swf {

std::vector<Tag> readTags(ByteReader& in) {
    constexpr int longForm = 0x3f;
    std::vector<Tag> tags;
    while (!in.atEnd()) {
        // The code sits above six bits of length: 0x0043 is code 1 with 3 bytes. A length of 0x3f
        // means that the real one follows in 32 bits.
        const auto header = in.little<quint16>();
        const auto code = Tag::Code(header >> 6);
        if (code == Tag::Code::End)
            break;
        const int length = header & longForm;
        tags.push_back({code, in.bytes(length == longForm ? in.little<qint32>() : length)});
    }
    return tags;
}

QString readText(ByteReader& in) {
    QByteArray text;
    while (const quint8 byte = in.byte())
        text += char(byte);
    return QString::fromUtf8(text);
}

void skipRectangle(ByteReader& in) {
    BitReader reader(in);
    const int size = reader.bits(5);
    for (int edge = 0; edge < 4; ++edge)
        reader.bits(size);
}

QTransform readMatrix(ByteReader& in) {
    BitReader reader(in);
    // One five-bit size serves both numbers, and dividing by `unit` turns fixed point into a
    // fraction.
    const auto readPair = [&](double unit) {
        const int size = reader.bits(5);
        const int first = reader.signedBits(size);
        return QPointF(first, reader.signedBits(size)) / unit;
    };
    const QPointF scale = reader.flag() ? readPair(0x10000) : QPointF(1, 1);
    const QPointF skew = reader.flag() ? readPair(0x10000) : QPointF();
    const QPointF shift = readPair(twipsPerPoint);
    return {scale.x(), skew.x(), skew.y(), scale.y(), shift.x(), shift.y()};
}

int BitReader::bits(int count) {
    int value = 0;
    for (; count > 0; --count) {
        if (left == 0) {
            current = in.byte();
            left = 8;
        }
        value = value << 1 | (current >> --left & 1);
    }
    return value;
}

int BitReader::signedBits(int count) {
    // Moves the field's top bit into the sign and back, so the three bits 110 give -2. Zero is
    // apart because shifting by 32 is undefined.
    return count == 0 ? 0 : bits(count) << (32 - count) >> (32 - count);
}

} // namespace swf
