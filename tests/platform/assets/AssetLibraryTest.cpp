#include "assets/AssetLibrary.h"
#include "base/ByteReader.h"
#include "base/Zlib.h"
#include "support/StageTest.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

/// Packs a text of 0 and 1, padded to whole bytes.
QByteArray bits(QByteArray digits) {
    digits.replace(" ", "");
    QByteArray bytes;
    for (qsizetype at = 0; at < digits.size(); at += 8)
        bytes += char(digits.mid(at, 8).leftJustified(8, '0').toInt(nullptr, 2));
    return bytes;
}

QByteArray little(qsizetype number, int size = 2) {
    QByteArray bytes(8, 0);
    qToLittleEndian<qint64>(number, bytes.data());
    return bytes.left(size);
}

QByteArray tag(int code, const QByteArray& body = {}) {
    return body.size() < 63 ? little(code << 6 | body.size()) + body
                            : little(code << 6 | 63) + little(body.size(), 4) + body;
}

/// Exports character 1 as "a".
QByteArray file(const QByteArray& tags, bool compressed = false) {
    const QByteArray body = hex("00 001e 0100") + tag(82, "script") + tags + tag(76, hex("0200 0100 6100 0000 6d00"));
    return (compressed ? "CWS\12" : "FWS\12") + little(body.size() + 8, 4) + (compressed ? deflated(body) : body);
}

QByteArray sprite(int id, const QByteArray& tags) {
    return tag(39, little(id) + little(1) + tags + tag(0));
}

QByteArray place(int depth, int id) {
    return tag(26, '\2' + little(depth) + little(id));
}

QByteArray greyPicture(const char* format) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(0xff808080);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

const QByteArray show = tag(1);
/// Character 9: two pixels, red and blue.
const QByteArray redAndBlue = tag(20, hex("0900 05 0200 0100") + deflated(hex("00ff0000 000000ff")));

TEST(AssetLibrary, DecodesEveryKindOfBitmap) {
    const QByteArray jpeg = greyPicture("jpeg");
    const qsizetype frameHeader = jpeg.indexOf("\xff\xc0");
    const QByteArray tables = jpeg.left(frameHeader) + hex("ffd9"), scan = hex("ffd8") + jpeg.mid(frameHeader);
    const QByteArray alpha = deflated(hex("ffffff40"));
    const std::pair<QByteArray, QRgb> lastPixels[] = {
        {tag(20, hex("0100 03 0200 0200 01") + deflated(hex("000000 102030  00000000 00010000"))), 0xff102030},
        {tag(20, hex("0100 04 0100 0200") + deflated(hex("00000000 7c1f0000"))), 0xffff00ff},
        {tag(20, hex("0100 05 0100 0100") + deflated(hex("00102030"))), 0xff102030},
        {tag(36, hex("0100 03 0100 0100 00") + deflated(hex("10203040 00000000"))), 0x40102030},
        {tag(36, hex("0100 03 0100 0100 00") + deflated(hex("10203040 07000000"))), 0},
        {tag(36, hex("0100 05 0100 0100") + deflated(hex("801020ff"))), 0x80102080},
        {tag(8, tables) + tag(6, little(1) + scan), 0xff808080},
        {tag(21, hex("0100 ffd9ffd8") + tables + scan), 0xff808080},
        {tag(21, little(1) + greyPicture("png")), 0xff808080},
        {tag(35, little(1) + little(jpeg.size(), 4) + jpeg + alpha), 0x40404040},
        {tag(90, little(1) + little(jpeg.size(), 4) + little(0) + jpeg + alpha), 0x40404040},
    };
    for (int row = 0; const auto& [tags, expected] : lastPixels) {
        SCOPED_TRACE(row);
        const AssetLibrary library(file(tags, row++ % 2));
        EXPECT_EQ(library.names().join(' '), "a");
        EXPECT_FALSE(library.sprite("a"));
        const QImage image = library.bitmap("a");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(reinterpret_cast<const QRgb*>(image.constScanLine(image.height() - 1))[image.width() - 1], expected);
    }
}

TEST(AssetLibrary, PlaysOutASpriteNestedInAStillOne) {
    const QByteArray rightByTwo = bits("0 0 00111 0101000 0000000");
    const QByteArray doubled = bits("1 10011 0100000000000000000 0100000000000000000 0 00000");
    const QByteArray halfAlpha = bits("0 1 1010 0100000000 0100000000 0100000000 0010000000");
    const QByteArray hiddenBehindBlur = tag(70, hex("01 21 0200 01 01 000000000000000000 00"));
    const QByteArray animation = tag(4, hex("0900 0200 00")) + show + tag(26, hex("0d 0200") + rightByTwo + halfAlpha) +
                                 place(1, 9) + show + hiddenBehindBlur + show + tag(28, little(1)) + show;
    const auto played =
        AssetLibrary(file(redAndBlue + sprite(2, animation) + sprite(1, tag(26, hex("06 0100 0200") + doubled) + show)))
            .sprite("a");
    ASSERT_TRUE(played);
    QStringList frames;
    for (const auto& frame : played->frames) {
        QStringList pieces;
        for (const Sprite::Piece& piece : frame)
            pieces << QString("x%1 a%2").arg(piece.transform.map(QPointF(1, 0)).x()).arg(piece.alpha);
        frames << pieces.join(',');
    }
    EXPECT_EQ(frames.join('|'), "x2 a1|x2 a1,x6 a0.5|x2 a1|");
}

TEST(AssetLibrary, AShapeShowsThePartOfItsBitmapThatItCovers) {
    const QByteArray pixelsToTwips = bits("1 10110 0101000000000000000000 0101000000000000000000 0 00000");
    const QByteArray styles =
        hex("03 00 ff0000ff 41 ffff") + pixelsToTwips + hex("41 0900") + pixelsToTwips + hex("01 1400 000000ff 21");
    const QByteArray secondPixel = bits("0 00101 00110 010100 000000 11"
                                        "11 0100 0 0 010100  11 0100 0 1 010100  11 0100 1 101100 101100  0 00000");
    const auto played =
        AssetLibrary(file(redAndBlue + tag(32, hex("0200 00") + styles + secondPixel) + sprite(1, place(1, 2) + show)))
            .sprite("a");
    ASSERT_TRUE(played);
    ASSERT_EQ(played->frames.at(0).size(), 1u);
    const Sprite::Piece& piece = played->frames[0][0];
    EXPECT_EQ(piece.picture.pixel(0, 0), 0xff0000ff);
    EXPECT_EQ(piece.transform.mapRect(QRectF(piece.picture.rect())), QRectF(1, 0, 1, 1));
}

TEST(AssetLibrary, ABadFileThrows) {
    QByteArray understated = file(redAndBlue, true);
    understated[4] = 9;
    for (const QByteArray& bad : {QByteArray(), "Z" + file({}).mid(1), file(redAndBlue).chopped(3),
                                  file(redAndBlue, true).chopped(5), file(hex("3f05 ffffffff")), understated})
        EXPECT_THROW(AssetLibrary{bad}, DecodeError) << bad.toHex().toStdString();
}

TEST(AssetLibrary, ABadEntryReadsAsNothing) {
    QByteArray multiplying = redAndBlue;
    for (int id = 1; id <= 8; ++id) {
        QByteArray children;
        for (int depth = 0; depth < 30; ++depth)
            children += place(depth, id + 1);
        multiplying += sprite(id, children + show);
    }
    const QByteArray cases[] = {
        tag(36, hex("0100 05 ffff ffff") + deflated(hex("00000000"))),
        tag(36, hex("0100 05 0200 0200") + deflated(hex("00000000"))),
        tag(36, hex("0100 05 0100 0100") + deflated(QByteArray(1 << 20, 0))),
        tag(20, hex("0100 09 0100 0100") + deflated(hex("00000000"))),
        tag(21, hex("0100 ffd8 ffe0 0000")),
        tag(35, hex("0100 ffffff7f")),
        sprite(1, place(1, 1) + show),
        sprite(1, tag(26, hex("06 0100 0900"))),
        multiplying,
    };
    for (const QByteArray& tags : cases) {
        const AssetLibrary library(file(tags));
        EXPECT_TRUE(library.bitmap("a").isNull() && !library.sprite("a")) << tags.left(20).toHex().toStdString();
    }
}

TEST_F(StageTest, ALibraryWithBadPicturesLoadsAndNamesTheFirstOnce) {
    const QByteArray corruptStream = tag(20, hex("0100 05 0100 0100") + "not zlib");
    const QByteArray impossibleSize = tag(36, hex("0200 05 ffff ffff") + deflated(hex("00000000")));
    const QByteArray exportsB = tag(76, hex("0100 0200 6200"));
    QFile file(root.filePath("lib.swf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(::file(corruptStream + impossibleSize + exportsB)));
    file.close();

    QStringList reported;
    runtime.fetcher.onFailed.connect(life, [&](const QString& what) { reported << what; });
    bool loaded = false;
    runtime.loader.loadLibrary("lib.swf", {life, [&](bool done) { loaded = done; }});
    ui.settle();
    ASSERT_TRUE(loaded);
    for (const char* name : {"a", "a", "b"})
        EXPECT_TRUE(runtime.assets.bitmap(name).isNull()) << name;
    EXPECT_TRUE(reported.isEmpty()) << "told on a later turn, since pictures are decoded as they are drawn";
    ui.settle();
    EXPECT_EQ(reported, QStringList{"lib.swf: a: compressed data is corrupt"});
}

} // namespace
