/*
 * Assembles an uncompressed SWF file in memory. The add methods turn pictures into definitions,
 * which define numbers and appends to `tags`, and note the names in `exports`; file wraps both in
 * a header and a table of names without changing them. A definition has to be appended before one
 * that refers to it, which the nesting of the define calls ensures.
 */
#include "output/Swf.h"

#include "base/Zlib.h"
#include "output/Output.h"

#include <QtEndian>

namespace art {
namespace {

enum Tag {
    End = 0,
    ShowFrame = 1,
    DefineBitsJpeg2 = 21,
    PlaceObject2 = 26,
    RemoveObject2 = 28,
    DefineShape3 = 32,
    DefineBitsLossless2 = 36,
    DefineSprite = 39,
    FileAttributes = 69,
    SymbolClass = 76,
};

constexpr int twips = 20;
/// Every length is written with this many bits, the most that an edge record allows.
constexpr int lengthBits = 17;

// Lowest byte first: 300 in two bytes gives 2C 01.
QByteArray little(qsizetype value, int size) {
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += char(value >> 8 * i);
    return bytes;
}

QByteArray tagged(int tag, const QByteArray& body = {}) {
    // An empty body needs only the short header, with length 0; others get the long form, marked
    // by 0x3f and followed by four bytes of length.
    if (body.isEmpty())
        return little(tag << 6, 2);
    return little(tag << 6 | 0x3f, 2) + little(body.size(), 4) + body;
}

struct Bits {
    Bits& put(int value, int count) {
        while (count--) {
            if (used % 8 == 0)
                bytes += '\0';
            // The highest bit goes first: 5 in three bits gives 101 and the byte A0. The unused
            // rest of the last byte stays zero.
            bytes.back() = char(bytes.back() | (value >> count & 1) << (7 - used++ % 8));
        }
        return *this;
    }
    // The field is signed, so 17 bits hold at most 65535 twips, or 3276 whole pixels.
    Bits& length(int pixels) { return put(pixels * twips, lengthBits); }

    QByteArray bytes;
    int used = 0;
};

QByteArray rectangle(QSize size) {
    return Bits().put(lengthBits, 5).length(0).length(size.width()).length(0).length(size.height()).bytes;
}

QByteArray placement(int id, QPoint at) {
    constexpr int hasMatrixAndCharacter = 0x06, depth = 1;
    const QByteArray matrix = Bits().put(0, 2).put(lengthBits, 5).length(at.x()).length(at.y()).bytes;
    return tagged(PlaceObject2, little(hasMatrixAndCharacter, 1) + little(depth, 2) + little(id, 2) + matrix);
}

} // namespace

SwfBitmap SwfBitmap::lossless(const QImage& picture) {
    constexpr int argbFormat = 5;
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray pixels(source.sizeInBytes(), Qt::Uninitialized);
    // Gives the bytes alpha, red, green, blue on any machine. Rows of four-byte pixels have no
    // padding, so the buffer is converted in one run.
    qToBigEndian<quint32>(source.constBits(), pixels.size() / 4, pixels.data());
    return {DefineBitsLossless2,
            little(argbFormat, 1) + little(source.width(), 2) + little(source.height(), 2) + deflated(pixels, 2)};
}

SwfBitmap SwfBitmap::jpeg(const QImage& picture) {
    return {DefineBitsJpeg2, encoded(picture, "jpg")};
}

int SwfWriter::define(int tag, const QByteArray& body) {
    tags += tagged(tag, little(++lastId, 2) + body);
    return lastId;
}

int SwfWriter::defineShape(const QImage& picture) {
    const SwfBitmap bitmap = SwfBitmap::lossless(picture);
    constexpr int clippedBitmapFill = 0x41, scaleBits = 22, pixelScale = twips << 16;
    // Enlarges the bitmap by 20, since one of its pixels would otherwise measure one twip. 20 <<
    // 16 takes 21 bits and a sign, hence 22.
    const QByteArray matrix =
        Bits().put(1, 1).put(scaleBits, 5).put(pixelScale, scaleBits).put(pixelScale, scaleBits).put(0, 6).bytes;
    const QByteArray fills =
        little(1, 1) + little(clippedBitmapFill, 1) + little(define(bitmap.tag, bitmap.data), 2) + matrix;

    Bits outline;
    outline.put(1, 4).put(0, 4);        // bits of a fill index and of a line index
    outline.put(0b000100, 6).put(1, 1); // fill 1 lies to the right of the edges
    // Right, down, left and up, back to the start; `i % 2` marks the vertical sides.
    const int sides[] = {picture.width(), picture.height(), -picture.width(), -picture.height()};
    for (int i = 0; i < 4; ++i)
        outline.put(0b11, 2).put(lengthBits - 2, 4).put(i % 2, 2).length(sides[i]);
    outline.put(0, 6);
    return define(DefineShape3, rectangle(picture.size()) + fills + little(0, 1) + outline.bytes);
}

void SwfWriter::addBitmap(const QString& name, const SwfBitmap& bitmap) {
    exports.emplace_back(define(bitmap.tag, bitmap.data), name);
}

void SwfWriter::addClip(const QString& name, const std::vector<QImage>& frames, int lift) {
    QByteArray timeline;
    for (const QImage& frame : frames) {
        // All frames use depth 1, so the previous one has to go first. A frame of 100 × 60 with a
        // lift of 10 is then placed at -50, -40.
        if (!timeline.isEmpty())
            timeline += tagged(RemoveObject2, little(1, 2));
        timeline += placement(defineShape(frame), {-frame.width() / 2, -frame.height() / 2 - lift}) + tagged(ShowFrame);
    }
    // The playing clip sits inside an outer sprite of one frame, and the outer one gets the name.
    const int clip = define(DefineSprite, little(qsizetype(frames.size()), 2) + timeline + tagged(End));
    exports.emplace_back(define(DefineSprite, little(1, 2) + placement(clip, {}) + tagged(ShowFrame) + tagged(End)),
                         name);
}

QByteArray SwfWriter::file() const {
    constexpr int version = 11, frameRate = 30 << 8, classSymbols = 0x08;
    QByteArray symbols = little(qsizetype(exports.size()), 2);
    for (const auto& [id, name] : exports)
        symbols += little(id, 2) + name.toUtf8() + '\0';
    const QByteArray body = rectangle({1280, 720}) + little(frameRate, 2) + little(1, 2) +
                            tagged(FileAttributes, little(classSymbols, 4)) + tags + tagged(SymbolClass, symbols) +
                            tagged(ShowFrame) + tagged(End);
    // The length counts the whole file, including the 8 bytes of signature, version and length
    // itself.
    return "FWS" + little(version, 1) + little(body.size() + 8, 4) + body;
}

} // namespace art
