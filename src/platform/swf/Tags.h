#pragma once

#include "base/ByteReader.h"

#include <QHash>
#include <QTransform>
#include <vector>

namespace swf {

struct Tag {
    enum class Code {
        End = 0,
        ShowFrame = 1,
        Shape = 2,
        Place = 4,
        Remove = 5,
        JpegWithoutTables = 6,
        JpegTables = 8,
        Lossless = 20,
        Jpeg2 = 21,
        Shape2 = 22,
        Place2 = 26,
        Remove2 = 28,
        Shape3 = 32,
        Jpeg3 = 35,
        Lossless2 = 36,
        Sprite = 39,
        ExportAssets = 56,
        Place3 = 70,
        SymbolClass = 76,
        Shape4 = 83,
        Jpeg4 = 90,
    };

    Code code = Code::End;
    QByteArrayView body;
};

/// What a file defines. Each tag's body starts after its id.
struct Dictionary {
    QHash<quint16, Tag> characters;
    QByteArrayView jpegTables;
};

inline constexpr double twipsPerPoint = 20;

/// Up to the end tag, or the end of the input.
std::vector<Tag> readTags(ByteReader& in);
/// Ends with a zero byte.
QString readText(ByteReader& in);
void skipRectangle(ByteReader& in);
/// Its translation is in points.
QTransform readMatrix(ByteReader& in);

/// Reads bit fields, high bit first. The byte reader goes on at the next whole byte.
class BitReader {
public:
    explicit BitReader(ByteReader& in) : in(in) {}

    int bits(int count);
    int signedBits(int count);
    bool flag() { return bits(1); }
    void align() { left = 0; }

private:
    ByteReader& in;
    quint8 current = 0;
    int left = 0;
};

} // namespace swf
