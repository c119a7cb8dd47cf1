/*
 * Decodes the bitmap tags of a SWF into images of 32 bits a pixel, premultiplied where they have
 * alpha. decodeBitmap() chooses by tag code: lossless data is inflated and painted row by row,
 * while JPEG data goes through Qt's reader and may then get its alpha from a separate compressed
 * plane. On both paths checkSize() judges the claimed size before any pixels are decoded.
 */
#include "swf/Bitmaps.h"

#include "base/Zlib.h"

#include <QBuffer>
#include <QImageReader>

namespace swf {
namespace {

using enum Tag::Code;

constexpr qint64 mostPixels = 1 << 24;

void checkSize(QSize size, qsizetype compressedBytes) {
    // No encoder packs more pixels than this into a byte.
    constexpr qint64 mostPixelsPerByte = 8192;
    // The second limit follows the data: 100 bytes allow 819,200 pixels, and from 2048 bytes on
    // mostPixels decides. An invalid size, such as the reader gives for an unreadable header,
    // counts as empty.
    if (size.isEmpty() ||
        qint64(size.width()) * size.height() > std::min(mostPixels, compressedBytes * mostPixelsPerByte))
        throw DecodeError("bitmap of an impossible size");
}

/// Colours are stored premultiplied, but lossy or careless encoders let them exceed their alpha.
QRgb premultiplied(int red, int green, int blue, int alpha) {
    // Clamped, not multiplied: a red of 200 under an alpha of 128 becomes 128.
    return qRgba(std::min(red, alpha), std::min(green, alpha), std::min(blue, alpha), alpha);
}

/// Replaces each pixel by what `colour` makes of it and of its `step` bytes in the data.
void paint(QImage& image, ByteReader& data, qsizetype stride, int step, auto colour) {
    for (int y = 0, width = image.width(); y < image.height(); ++y) {
        const auto* source = reinterpret_cast<const quint8*>(data.bytes(stride).data());
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, source += step)
            line[x] = colour(source, line[x]);
    }
}

QImage decodeLossless(ByteReader in, bool hasAlpha) {
    enum Format { Indexed = 3, HighColour, TrueColour };
    const int format = in.byte();
    const int width = in.little<quint16>();
    const int height = in.little<quint16>();
    if (format < Indexed || format > TrueColour)
        throw DecodeError("unknown bitmap format");
    checkSize({width, height}, in.remaining());
    // Stored as one less: 0 means one colour and 255 means 256, which the palette just holds.
    const int colours = format == Indexed ? in.byte() + 1 : 0;
    // 1, 2 or 4 bytes a pixel. Rows are padded to a multiple of four: five pixels of two bytes
    // take 12, not 10.
    const int step = 1 << (format - Indexed);
    const qsizetype stride = (width * step + 3) & ~3;
    const qsizetype size = colours * (hasAlpha ? 4 : 3) + stride * height;
    const QByteArray bytes = inflated(in.bytes(in.remaining()), size * 2);
    ByteReader data(ByteReader(bytes).bytes(size));

    // All 256 entries exist, so an index past the colours given is still valid; it comes out
    // transparent, or black when there is no alpha.
    QRgb palette[256] = {};
    for (int i = 0; i < colours; ++i) {
        const int red = data.byte(), green = data.byte(), blue = data.byte();
        palette[i] = premultiplied(red, green, blue, hasAlpha ? data.byte() : 255);
    }
    QImage image(width, height, hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const QRgb opaque = hasAlpha ? 0 : 0xff000000;
    paint(image, data, stride, step, [&](const quint8* pixel, const QRgb&) {
        if (format == TrueColour)
            return premultiplied(pixel[1], pixel[2], pixel[3], hasAlpha ? pixel[0] : 255);
        if (format == Indexed)
            return palette[*pixel] | opaque;
        // Five bits each, scaled so that 31 becomes 255 and 16 becomes 131; the top bit is
        // ignored.
        const auto channel = [packed = pixel[0] << 8 | pixel[1]](int shift) {
            return (packed >> shift & 31) * 255 / 31;
        };
        return qRgb(channel(10), channel(5), channel(0));
    });
    return image;
}

/// Tables and picture come as separate streams, at times with stray markers; a decoder wants them as one.
QByteArray joinedJpeg(const QByteArray& streams) {
    constexpr quint16 startOfImage = 0xffd8, endOfImage = 0xffd9, startOfScan = 0xffda;
    QByteArray joined = "\xff\xd8";
    for (ByteReader in(streams);;) {
        ByteReader ahead = in;
        const auto marker = ahead.big<quint16>();
        // The scan data that follows has no segment lengths to step by, so the rest is copied as
        // it is.
        if (marker == startOfScan)
            return joined.append(in.bytes(in.remaining()));
        if (marker == startOfImage || marker == endOfImage)
            in = ahead;
        else
            joined.append(in.bytes(2 + ahead.big<quint16>()));
    }
}

/// The JPEG tags may also hold a PNG or a GIF.
QImage decodePicture(QByteArray bytes) {
    const QByteArray format = bytes.startsWith("\x89PNG") ? "png" : bytes.startsWith("GIF8") ? "gif" : "jpeg";
    if (format == "jpeg")
        bytes = joinedJpeg(bytes);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // Read from the header, so an oversized picture is refused before its pixels are decoded.
    checkSize(reader.size(), bytes.size());
    const QImage image = reader.read();
    if (image.isNull())
        throw DecodeError("picture is corrupt");
    // paint() works on whole QRgb pixels, so other layouts, such as greyscale, must be converted.
    return image.convertedTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QImage decodeWithAlphaPlane(ByteReader in, bool hasDeblocking) {
    const auto pictureSize = in.little<qint32>();
    if (hasDeblocking)
        in.bytes(2);
    QImage image = decodePicture(in.bytes(pictureSize).toByteArray());
    if (in.atEnd() || image.hasAlphaChannel())
        return image;
    const QByteArray plane = inflated(in.bytes(in.remaining()), image.sizeInBytes());
    ByteReader data(plane);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // One alpha byte a pixel and rows without padding, so the stride is the width.
    paint(image, data, image.width(), 1, [](const quint8* alpha, QRgb colour) {
        return premultiplied(qRed(colour), qGreen(colour), qBlue(colour), *alpha);
    });
    return image;
}

} // namespace

bool isBitmap(Tag::Code code) {
    return code == Lossless || code == Lossless2 || code == JpegWithoutTables || code == Jpeg2 || code == Jpeg3 ||
           code == Jpeg4;
}

QImage decodeBitmap(const Tag& tag, QByteArrayView jpegTables) {
    switch (tag.code) {
    case Lossless:
    case Lossless2:
        return decodeLossless(ByteReader(tag.body), tag.code == Lossless2);
    case JpegWithoutTables:
        // The shared tables go first; joinedJpeg() removes the end and start markers where the two
        // meet.
        return decodePicture(jpegTables.toByteArray().append(tag.body));
    case Jpeg2:
        return decodePicture(tag.body.toByteArray());
    case Jpeg3:
    case Jpeg4:
        return decodeWithAlphaPlane(ByteReader(tag.body), tag.code == Jpeg4);
    default:
        throw DecodeError("not a bitmap");
    }
}

} // namespace swf
