/*
 * Checks the built art in PACK_DIR by reading it back with the client's own AssetLibrary. packFile
 * and resource turn a path or a record's address into bytes, and the tests then compare sizes,
 * pixels, ink rows and clip frames with the skin list, the font outlines or the sample records.
 * One test runs the drawing program again and compares its output byte for byte.
 */
#include "assets/AssetLibrary.h"
#include "db/Records.h"
#include "game/common/component/BitmapText.h"
#include "kit/Lettering.h"
#include "support/Printing.h"
#include "support/SampleData.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that can't be opened gives an empty array, so its absence shows up in the expectation
// that uses the bytes.
QByteArray packFile(const QString& path) {
    QFile file(PACK_DIR "/" + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray resource(const QString& address) {
    // Whatever stands before "ui/" in the address is cut off: "x/ui/a.png" is read from
    // "ui/brelt/ui/a.png".
    return packFile("ui/brelt/" + address.mid(address.indexOf("ui/")));
}

TEST(SampleArt, TheClientReadsEverySkinAtItsListedSize) {
    QHash<QString, QSize> read;
    for (const char* file : {"assets/comp", "assets/index", "assets/dialog", "assets/battle"}) {
        const AssetLibrary library(packFile(QString("ui/%1.swf").arg(file)));
        for (const QString& name : library.names())
            read[name] = library.bitmap(name).size();
    }
    // Without this, an empty read would let the last check pass for nothing.
    ASSERT_FALSE(read.isEmpty());

    for (const QString& line : QString(packFile("skins.txt")).split('\n')) {
        if (!line.startsWith("png.") && !line.startsWith("jpg."))
            continue;
        // The tab-separated cells are the name, the size as "WxH" and, for some skins, "frames N".
        const QStringList cells = line.split('\t'), sides = cells[1].split('x');
        // Frames are stacked downwards in one bitmap, so "40x20" with "frames 3" must measure 40
        // by 60. A line without a frame count stands for one frame.
        const int frames = cells.value(2).startsWith("frames") ? cells[2].section(' ', 1).toInt() : 1;
        // take removes the entry, which leaves in read just the skins that no line lists. A listed
        // skin that no library holds yields an invalid size and fails here.
        EXPECT_EQ(read.take(cells[0]), QSize(sides[0].toInt(), sides[1].toInt() * frames)) << qPrintable(line);
    }
    EXPECT_TRUE(read.isEmpty());
}

TEST(SampleArt, TheLibrariesComeOutTheSameOnEveryRun) {
    // The skins are drawn on many threads; what one thread does may not change what another draws.
    const QTemporaryDir again;
    QProcess drawing;
    drawing.start(QCoreApplication::applicationDirPath() + "/pack-skins", {again.path()});
    // False after two minutes, or if pack-skins, which must lie beside the test program, doesn't
    // start.
    ASSERT_TRUE(drawing.waitForFinished(120'000));
    ASSERT_EQ(drawing.exitCode(), 0) << drawing.readAllStandardError().toStdString();
    for (const QString file : {"comp", "index", "dialog", "battle"}) {
        const QString path = "ui/assets/" + file + ".swf";
        QFile copy(again.filePath(path));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_TRUE(copy.readAll() == packFile(path)) << qPrintable(path);
    }
}

/// The first and last row of a cell's ink.
std::pair<int, int> inkRows(const QImage& strip, QRect cell) {
    // A cell without ink keeps -1 for both rows.
    int top = -1, bottom = -1;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (strip.pixelColor(x, y).alpha() > 128) {
                // Rows are scanned downwards, so the first hit fixes the top and the last hit is
                // left as the bottom.
                top = top < 0 ? y : top;
                bottom = y;
            }
    return {top, bottom};
}

TEST(SampleArt, EveryCharacterOfAGlyphStripSharesOneSizeAndBaseline) {
    // Against the "0" of its strip, each character's ink reaches as far up and down as its outline in the font does.
    const AssetLibrary library(packFile("ui/assets/dialog.swf"));
    for (const Glyphs& font :
         {glyphs::num, glyphs::green, glyphs::money, glyphs::level, glyphs::lucky, glyphs::red, glyphs::large}) {
        const QImage strip = library.bitmap(font.skin);
        const QString characters = font.dict;
        ASSERT_FALSE(strip.isNull()) << font.skin;
        // The cells are equally wide and follow the order of dict, so a character's index there is
        // also the number of its cell.
        const int width = strip.width() / int(characters.size());
        const auto ink = [&](QChar character) {
            return inkRows(strip, QRect(int(characters.indexOf(character)) * width, 0, width, strip.height()));
        };
        // The outline at size 100 is in font units; perUnit converts these to pixels of the strip.
        // With a strip 40 pixels high and a zero 73 units high it is 40 * .73 / 73 = 0.4.
        const QRectF zero = art::glyphs("0", 100).boundingRect();
        // The digits fill about three quarters of a cell.
        const double perUnit = strip.height() * .73 / zero.height();
        const auto [zeroTop, zeroBottom] = ink('0');
        for (const QChar character : characters) {
            const QRectF outline = art::glyphs(character, 100).boundingRect();
            const auto [top, bottom] = ink(character);
            // Comparing distances from the zero cancels out where the baseline lies in the cell.
            // One pixel of slack allows for rounding.
            EXPECT_NEAR(top - zeroTop, (outline.top() - zero.top()) * perUnit, 1)
                << font.skin << " " << character.toLatin1();
            EXPECT_NEAR(bottom - zeroBottom, (outline.bottom() - zero.bottom()) * perUnit, 1)
                << font.skin << " " << character.toLatin1();
        }
    }
}

TEST(SampleArt, WordsOnOneBandShareItsHeightThoughADigitReachesLower) {
    // As the VIP badges are drawn, which fit each word to the plate: a taller word came out smaller and higher.
    const art::Letters band{.band = "VIP0123456789"};
    // The band lists each character that may occur, so a word's height comes from the whole set
    // and not from its own letters.
    const int height = art::word("VIP0", band).height();
    for (int level = 1; level <= 12; ++level)
        EXPECT_EQ(art::word("VIP" + QString::number(level), band).height(), height) << "VIP" << level;
    // Without the band "VIP0" comes out lower, which shows that some other character of the band
    // reaches further.
    EXPECT_GT(height, art::word("VIP0").height());
}

TEST(SampleArt, ASkinKeepsItsColoursAndTransparency) {
    const QImage button = AssetLibrary(packFile("ui/assets/dialog.swf")).bitmap("png.dialog.btn.按钮红中");
    const QColor face = button.pixelColor(button.rect().center());
    // The corner must stay fully clear and the middle fully opaque, with red clearly ahead of
    // blue, so swapped colour channels would fail too.
    EXPECT_EQ(button.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(face.alpha(), 255);
    EXPECT_GT(face.red(), 2 * face.blue());
}

TEST(SampleArt, EverySkillHasAClipCentredOnItsOrigin) {
    for (const auto& skill : sampleData().skill) {
        const auto clip = AssetLibrary(resource(skill->getAnimation())).sprite(skill->id);
        ASSERT_TRUE(clip) << qPrintable(skill->id);
        // More than ten frames also makes the indexes 3 and 9 below valid.
        ASSERT_GT(clip->frames.size(), 10u);
        for (const auto& frame : clip->frames) {
            ASSERT_EQ(frame.size(), 1u);
            // The picture's centre, once moved by the frame's transform, must lie 90 above the
            // clip's origin.
            EXPECT_EQ(frame[0].transform.mapRect(QRectF(frame[0].picture.rect())).center(), QPointF(0, -90));
        }
        // Two frames apart in time must differ, or the clip would be a still picture.
        EXPECT_NE(clip->frames[3][0].picture, clip->frames[9][0].picture) << qPrintable(skill->id);
    }
}

TEST(SampleArt, EveryRecordHasItsIconAndEveryHeroStandsOnItsOffset) {
    // The tables are walked through their field descriptions, so a table added to StaticTables is
    // checked without a change here.
    for (const Field& table : StaticTables::staticType().fields) {
        const Value rows = table.get(sampleData());
        for (const Value& row : rows.items())
            if (const QString icon = row.as<VOBase>()->getIcon(); !icon.isEmpty()) {
                EXPECT_FALSE(QImage::fromData(resource(icon)).isNull()) << qPrintable(icon);
            }
    }
    for (const auto& hero : sampleData().hero) {
        const QImage figure = QImage::fromData(resource(hero->getPic()));
        // The offsets are negated to find the pixel that lands on the hero's origin: with picX =
        // -50 and picY = -120 that is pixel (50, 120), and it has to be ink.
        EXPECT_GT(figure.pixelColor(toInt(-hero->picX), toInt(-hero->picY)).alpha(), 128) << qPrintable(hero->id);
    }
}

} // namespace
