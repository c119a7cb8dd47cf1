/*
 * Draws pictures through the canvas and the stage and compares the pixels with a reference painted
 * in full or by QPainter directly. The first tests cover single pictures: which part shows, its
 * outline, scaled drawing and the cache of copies. The later ones change nodes on the stage and
 * check that repainting the damage alone gives what a full paint gives, with Counted nodes telling
 * whether something was painted at all. ui.picture() brings the shown picture up to date, so tests
 * call it to settle the stage before they reset counts or take damage. Exact equality is asked for
 * where nothing is approximated, and a small leeway where blending or smoothing may round
 * differently.
 */
#include "ui/Image.h"
#include "base/Memory.h"
#include "base/Random.h"
#include "display/Shape.h"
#include "support/Registers.h"

#include <QPainter>

namespace {

/// What blends through the loops that pick their registers runs on each path; the rest once.
using Images = StageTestOnEitherPath;
using ImagesOnAnyPath = StageTest;

/// Transparent but for a soft blob at `blob`, which has a hard edge where it is cut off.
QImage figure(QSize size, QRect blob) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setClipRect(blob);
    // The radius is half the longer side. Beyond it the last colour goes on, at alpha 120, so the
    // blob never fades to nothing and the clip gives it a hard edge.
    QRadialGradient shading(blob.center(), std::max(blob.width(), blob.height()) / 2.0);
    shading.setColorAt(0, QColor(250, 200, 40));
    shading.setColorAt(1, QColor(20, 90, 160, 120));
    painter.fillRect(blob, shading);
    return image;
}

TEST_F(ImagesOnAnyPath, APictureKnowsTheRectangleThatShows) {
    QImage strip = figure({40, 20}, QRect(26, 5, 4, 3));
    // Alpha 9 is barely visible but still counts. The pixel lies in the first of the strip's two
    // cells, whose blob is in the second.
    strip.setPixel(0, 0, qRgba(9, 9, 9, 9));
    QImage opaque(30, 30, QImage::Format_RGB32);
    opaque.fill(Qt::black);
    // The rectangle that shows is the painted one grown by a pixel on each side and cut at the
    // picture's border: 6, 5, 4 x 3 becomes 5, 4, 6 x 5, while at the corner 2 x 2 grows to 3 x 3
    // only. For the second cell the result is in the whole strip's coordinates, not the cell's.
    const struct Case {
        const char* what;
        Picture picture;
        QRect shows;
    } cases[] = {
        {"opaque", {opaque}, QRect(0, 0, 30, 30)},
        {"margins", {figure({20, 20}, QRect(6, 5, 4, 3))}, QRect(5, 4, 6, 5)},
        {"at the edge", {figure({20, 20}, QRect(0, 0, 2, 2))}, QRect(0, 0, 3, 3)},
        {"empty", {figure({20, 20}, QRect())}, QRect()},
        {"faintest pixel", Picture::cell(strip, 0, 2, 1), QRect(0, 0, 2, 2)},
        {"second cell", Picture::cell(strip, 1, 2, 1), QRect(25, 4, 6, 5)},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(one.picture.visible(), one.shows) << one.what;
        // Asking twice makes sure that an answer kept from the first call is the same as the
        // computed one.
        EXPECT_EQ(one.picture.visible(), one.shows) << one.what << ", asked again";
    }
    // The 20 x 20 picture is shown at twice its size from 100, 100, so 5, 4, 6 x 5 becomes 110,
    // 108, 12 x 10.
    EXPECT_EQ(cases[1].picture.visibleIn(QRectF(100, 100, 40, 40)), QRectF(110, 108, 12, 10));
}

TEST_F(ImagesOnAnyPath, AnOutlineStaysAsItWasWhileThoseOfManyOtherPicturesAreFound) {
    const Picture picture{figure({20, 30}, QRect(4, 5, 9, 20))};
    // The caller keeps a reference, not a copy. Finding thousands of other outlines must neither
    // move nor overwrite what it refers to, so the values are copied aside for comparison.
    const auto& bands = picture.outline();
    const std::vector<QRect> first = bands;
    ASSERT_FALSE(first.empty());
    for (int i = 0; i < 5000; ++i)
        Picture{figure({4, 4}, QRect(1, 1, 2, 2))}.outline();
    EXPECT_EQ(bands, first);
    EXPECT_EQ(picture.outline(), first);
}

TEST_F(ImagesOnAnyPath, AChangeRepaintsOnlyAroundWhatShows) {
    runtime.assets.addBitmap("figure", figure({100, 100}, QRect(40, 30, 20, 30)));
    Image& image = stage.add<Image>(at(100, 100), {"figure"});
    // Paints the new node first, so that the damage taken below stems from the alpha alone.
    ui.picture();
    image.setAlpha(0.5);
    const QRect damage = stage.takeDamage().boundingRect();
    // The blob at 40, 30 in a picture at 100, 100 shows at 140, 130. The damage must hold all of
    // it and may exceed it by 3 pixels on each side, far less than the picture's 100 x 100.
    EXPECT_TRUE(damage.contains(QRect(140, 130, 20, 30)));
    EXPECT_TRUE(QRect(137, 127, 26, 36).contains(damage));
}

/// A figure that is wide in its middle and narrow at its ends, with a soft edge all round.
QImage spindle(QSize size, int alpha = 200) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 120, 40, alpha));
    // For 90 x 130 the corners are 63, 3 then 86, 65 then 18, 127 then 4, 58.5. They keep 3 or 4
    // pixels from the border, so the smoothed edge is not cut off.
    painter.drawPolygon(QPolygonF({{size.width() * 0.7, 3},
                                   {size.width() - 4.0, size.height() * 0.5},
                                   {size.width() * 0.2, size.height() - 3.0},
                                   {4, size.height() * 0.45}}));
    return image;
}

TEST_F(ImagesOnAnyPath, AnOutlineOnTheDeviceIsItsBandsThere) {
    // Blobs in opposite corners leave a band with nothing in it; a spindle's bands differ in width where they meet.
    QImage corners = figure({120, 120}, QRect(0, 0, 40, 40));
    QPainter(&corners).drawImage(80, 80, figure({40, 40}, QRect(0, 0, 40, 40)));
    // In turn: stretched a little, mirrored and enlarged, shrunk and upside down, shrunk to a few
    // pixels, and turned. Mirroring swaps the edges of a band, and extreme shrinking makes several
    // bands share a pixel.
    const QTransform transforms[] = {QTransform(1.37, 0, 0, 1.01, 20.5, 15.25), QTransform(-2.6, 0, 0, 2.6, 400, 20),
                                     QTransform(0.55, 0, 0, -0.9, 150, 300), QTransform(0.05, 0, 0, 0.04, 3, 3),
                                     QTransform().translate(200, 100).rotate(17)};
    for (const Picture& picture : {Picture{corners}, Picture{spindle({90, 130})}}) {
        const QRectF target(10, 10, picture.source.width(), picture.source.height());
        for (const QTransform& transform : transforms) {
            // Builds the expected region the plain way: each band is mapped, widened to whole
            // pixels and grown by one pixel, and the union is taken. Empty bands are left out, for
            // growing one would add pixels where nothing shows.
            QRegion bands;
            for (const QRect& band : picture.outline())
                if (!band.isEmpty())
                    bands += transform.mapRect(QRectF(band).translated(target.topLeft()))
                                 .toAlignedRect()
                                 .adjusted(-1, -1, 1, 1);
            EXPECT_EQ(picture.outlineOn(target, transform, {}), bands) << transform.m11();
            // Given a limit, the outline must equal the full one cut to it, not merely lie
            // somewhere inside.
            const QRect within(30, 30, 60, 40);
            EXPECT_EQ(picture.outlineOn(target, transform, within), bands & within) << transform.m11();
        }
    }
}

TEST_F(ImagesOnAnyPath, ScalingOnlyThePartThatShowsLooksTheSame) {
    const QImage strip = figure({200, 100}, QRect(120, 12, 50, 70));
    const Picture pictures[] = {Picture::cell(strip, 1, 2, 1), Picture{spindle({90, 130})}};
    const QRectF target(-20, -60, 100, 100);
    const QTransform transforms[] = {QTransform(1.37, 0, 0, 1.01, 200, 150), QTransform(-2.6, 0, 0, 2.6, 400, 200),
                                     QTransform(0.55, 0, 0, -0.9, 150, 300),
                                     QTransform().translate(300, 200).rotate(17).scale(1.2, 1.2)};
    PictureCache cache;
    QImage plain(640, 480, QImage::Format_RGB32);
    plain.fill(Qt::darkGreen);
    for (const Picture& picture : pictures) {
        for (const QTransform& transform : transforms) {
            QImage drawn = plain.copy(), whole = plain.copy();
            {
                // The painters live in this inner block so that both have finished before the
                // images are compared.
                QPainter painter(&drawn);
                Canvas{painter, cache, transform, 0.8, Tint::None, true}.drawPicture(picture, target);
                QPainter reference(&whole);
                reference.setTransform(transform);
                reference.setOpacity(0.8);
                reference.setRenderHint(QPainter::SmoothPixmapTransform);
                // The reference draws the whole picture, clear margins included, with the same
                // transform, opacity and smoothing.
                reference.drawImage(target, picture.image, picture.source);
            }
            // The painter rounds the mapping of a part a little differently from that of the whole.
            EXPECT_LE(largestDifference(drawn, whole), 4) << picture.image.width() << " " << transform.m11();
            // Guards the comparison above: two images on which nothing was drawn would agree as
            // well.
            EXPECT_THAT(drawn, testing::Not(samePixelsAs(plain))) << picture.image.width() << " " << transform.m11();
        }
    }
}

TEST_P(Images, ASlightScalingIsDrawnFromACopyAtEachSizeWhileTheyFit) {
    const Picture picture{spindle({90, 130})};
    const QRectF target(0, 0, 90, 130);
    QImage plain(300, 300, QImage::Format_RGB32);
    plain.fill(Qt::darkGreen);
    PictureCache cache;
    // Draws at one scale with a fixed offset that is not whole, so the edges fall between pixels.
    // The last flag tells the canvas that the scaling is slight, which lets it use a copy.
    const auto drawn = [&](double scale, bool scaling, bool slightly) {
        QImage shown = plain.copy();
        QPainter painter(&shown);
        Canvas{painter, cache, QTransform(scale, 0, 0, scale, 20.3, 10.6), 1, Tint::None, scaling, slightly}
            .drawPicture(picture, target);
        return shown;
    };
    // The part that shows, smoothed to where its edges fall on the device, each rounded on its own.
    const auto copied = [&](double scale) {
        const QRectF onDevice = QTransform(scale, 0, 0, scale, 20.3, 10.6).mapRect(picture.visibleIn(target));
        const QPoint at(qRound(onDevice.left()), qRound(onDevice.top()));
        const QSize size(qRound(onDevice.right()) - at.x(), qRound(onDevice.bottom()) - at.y());
        QImage shown = plain.copy();
        QPainter(&shown).drawImage(
            at, picture.image.copy(picture.visible()).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return shown;
    };
    const auto smoothed = [&](double scale) { return drawn(scale, true, false); };
    const auto breathing = [&](double scale) { return drawn(scale, true, true); };

    cache.setBudget(1 << 20, 1 << 20);
    // 0.7 and 0.71 lie close together, yet each must get a copy of its own size rather than share
    // one.
    for (const double scale : {0.7, 0.71, 1.1})
        EXPECT_EQ(breathing(scale), copied(scale)) << scale;
    // Shows that a copy and smoothing differ at this scale; otherwise the checks on which of the
    // two was used would mean nothing.
    EXPECT_THAT(copied(0.7), testing::Not(samePixelsAs(smoothed(0.7))));
    // Much larger than the picture, a copy would weigh many times more: smoothed, as the painter would.
    EXPECT_LE(largestDifference(breathing(2.5), smoothed(2.5)), 2);
    EXPECT_THAT(breathing(2.5), testing::Not(samePixelsAs(copied(2.5))));

    // Full: copies still in use keep their room, and what finds none is smoothed.
    cache.setBudget(0, 0);
    // With no budget left, the copy at 0.7 survives and 0.8 falls back to smoothing. Asking for
    // 0.8 must not push out 0.7, hence the third check.
    EXPECT_THAT(breathing(0.7), samePixelsAs(copied(0.7))) << "kept";
    EXPECT_THAT(breathing(0.8), samePixelsAs(smoothed(0.8))) << "no room";
    EXPECT_THAT(breathing(0.7), samePixelsAs(copied(0.7))) << "still kept";
    // Ages the copies until they count as unused. Using 0.71 right afterwards makes it the one
    // recent copy.
    for (int frame = 0; frame < 301; ++frame)
        cache.nextFrame();
    breathing(0.71);
    // A copy at 0.8 has at most 72 x 104 pixels, about 30,000 bytes, and one at 0.71 about 24,000.
    // Both fit 64 KiB, but not along with the older ones, so those have to make room.
    cache.setBudget(64 << 10, 64 << 10);
    EXPECT_THAT(breathing(0.8), samePixelsAs(copied(0.8))) << "in the room of copies left unused";
    cache.setBudget(0, 0);
    EXPECT_THAT(breathing(0.71), samePixelsAs(copied(0.71))) << "used lately, so kept";

    // A copy left unused goes even when no other asks for its room, so that its pixels are let go.
    cache.setBudget(0, 1 << 20);
    // The returned image shares its pixels with the cache, which isDetached() reveals: false while
    // the cache holds its share, true once this is the last holder.
    const QImage kept =
        cache.getSized({.image = 1, .size = {8, 8}}, [] { return QImage(8, 8, QImage::Format_ARGB32); });
    EXPECT_FALSE(kept.isDetached());
    for (int frame = 0; frame < 600; ++frame)
        cache.nextFrame();
    EXPECT_TRUE(kept.isDetached());
}

TEST_F(ImagesOnAnyPath, ACacheCountsAsLetGoOnlyThePicturesThatNothingElseShares) {
    // Makes a new image per call, so that the cache can be the sole holder of its pixels.
    const auto picture = [] {
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        return image;
    };
    const QImage shown = picture();
    PictureCache cache;
    // Room for exactly one picture, 10 x 10 x 4 = 400 bytes, so adding a second pushes out the
    // first.
    cache.setBudget(shown.sizeInBytes(), 0);
    // Drawn 1:1, a copy at device size is the picture that a node shows.
    // What the last few frames used stays.
    const auto later = [&] {
        for (int frame = 0; frame < 5; ++frame)
            cache.nextFrame();
    };
    // The cache now shares pixels with the local image. The count is read after this, so it
    // measures just what the later calls let go.
    cache.get({.image = 1, .size = {10, 10}}, [&] { return shown; });
    const qsizetype before = memory::letGoSoFar();
    later();
    cache.get({.image = 2, .size = {10, 10}}, picture);
    EXPECT_EQ(memory::letGoSoFar(), before) << "pushed out, but still shown";
    // The second picture was made for the cache alone. Once the third pushes it out its 400 bytes
    // are really gone, whereas the first one's are still held by the local image.
    later();
    cache.get({.image = 3, .size = {10, 10}}, picture);
    EXPECT_EQ(memory::letGoSoFar(), before + shown.sizeInBytes()) << "pushed out, and held nowhere else";
}

TEST_P(Images, ABreathLargerThanItsPictureIsSmoothedAsThePainterWouldAndAlikeInEveryBand) {
    // Translucent, and opaque with clear corners: what lies beneath shows through the one, nowhere through the other.
    for (const int opacity : {200, 255}) {
        const Picture picture{spindle({90, 130}, opacity)};
        const QRectF target(0, 0, 90, 130);
        QImage plain(400, 400, QImage::Format_RGB32);
        plain.fill(QColor(40, 90, 120));
        PictureCache cache;
        // The two scales differ in most rows, so a mix-up of width and height would show, and one
        // row adds transparency to the scaling.
        const struct Case {
            double scaleX, scaleY, alpha;
        } cases[] = {{1.3, 1.3, 1}, {2.5, 2.45, 1}, {1.95, 2.1, 0.6}, {1.12, 1.15, 1}};
        for (const Case& one : cases) {
            const QTransform transform(one.scaleX, 0, 0, one.scaleY, 20.3, 10.6);
            const auto drawn = [&](bool slightly, const std::vector<QRect>& bands) {
                QImage shown = plain.copy();
                QPainter painter(&shown);
                // Paints the picture once for each band, clipped to it. Saving and restoring
                // undoes the clip, which would otherwise limit the next band as well.
                for (const QRect& band : bands) {
                    painter.save();
                    painter.setClipRect(band);
                    Canvas{painter, cache, transform, one.alpha, Tint::None, true, slightly}.drawPicture(picture,
                                                                                                         target);
                    painter.restore();
                }
                return shown;
            };
            // The bands tile the 400 x 400 image without gap or overlap: heights 77 + 64 + 259,
            // the middle row split into widths 133 + 267. A pixel painted twice would come out too
            // strong where the picture is translucent.
            const std::vector<QRect> whole{plain.rect()},
                bands{{0, 0, 400, 77}, {0, 77, 133, 64}, {133, 77, 267, 64}, {0, 141, 400, 259}};
            const QImage once = drawn(true, whole);
            // Against the painter a difference of 2 levels is allowed; against the same drawing in
            // bands none is, for a partial repaint would leave a seam.
            EXPECT_LE(largestDifference(once, drawn(false, whole)), 2) << one.scaleX << " " << opacity;
            EXPECT_THAT(drawn(true, bands), samePixelsAs(once)) << one.scaleX << " " << opacity;
        }
    }
}

/// Counts its paints.
class Counted : public Rectangle {
public:
    using Rectangle::Rectangle;
    // Mutable because paint() is const. It counts calls, not pixels, so one picture may add more
    // than one if the stage paints in several passes.
    mutable int paints = 0;

protected:
    void paint(const Canvas& canvas) const override {
        ++paints;
        Rectangle::paint(canvas);
    }
};

TEST_F(ImagesOnAnyPath, NothingBeneathAnOpaquePictureThatFillsTheChangeIsPainted) {
    QImage opaque(200, 200, QImage::Format_RGB32);
    opaque.fill(Qt::blue);
    runtime.assets.addBitmap("opaque", opaque);
    runtime.assets.addBitmap("figure", figure({200, 200}, QRect(0, 0, 200, 200)));
    const struct Case {
        const char* what;
        const char* skin;
        std::function<void(Image&)> change;
        bool hidden;
        // Where the changed node lies. The corner 0, 0 puts its edge on the picture's edge, which
        // decides whether a picture moved by half a pixel still covers it.
        QPoint beneathAt{20, 20};
    } cases[] = {
        {"opaque over all of it", "opaque", [](Image&) {}, true},
        // An edge that lies between pixels is sharp; one that does not is smoothed.
        {"along its edge", "opaque", [](Image&) {}, true, {0, 0}},
        {"along its smoothed edge", "opaque", [](Image& back) { back.setPos(0.5, 0.5); }, false, {0, 0}},
        {"faded", "opaque", [](Image& back) { back.setAlpha(0.99); }, false},
        {"turned", "opaque", [](Image& back) { back.setRotation(3); }, false},
        {"beside it", "opaque", [](Image& back) { back.setX(30); }, false},
        {"with its own alpha", "figure", [](Image&) {}, false},
        {"hidden", "opaque", [](Image& back) { back.setVisible(false); }, false},
    };
    for (const Case& one : cases) {
        stage.removeChildren();
        // Nodes are stacked in the order they are added, so the picture comes between the two
        // counted ones. It gets its change before the first paint, so the damage measured later is
        // not its own.
        auto& beneath = stage.add<Counted>(at(one.beneathAt.x(), one.beneathAt.y(), 20, 20), {.colour = 0xff0000});
        one.change(stage.add<Image>(at(), {one.skin}));
        auto& above =
            stage.add<Counted>(at(one.beneathAt.x() + 10, one.beneathAt.y() + 10, 4, 4), {.colour = 0x00ff00});
        ui.picture();
        beneath.paints = above.paints = 0;
        // A slightly different red damages the lower node's 20 x 20 and nothing else. A picture
        // moved to x = 30 leaves ten columns of that uncovered, so the node must be painted.
        beneath.setColour(0xee0000);
        const QImage shown = ui.picture();
        EXPECT_EQ(beneath.paints == 0, one.hidden) << one.what;
        EXPECT_EQ(above.paints, 1) << one.what;
        // Offset 11 lies in the small upper node, which spans 10 to 13, and must be green in each
        // case. Offset 2 lies outside it, so a covering picture shows its blue there.
        EXPECT_EQ(shown.pixel(one.beneathAt + QPoint(11, 11)), qRgb(0, 255, 0)) << one.what;
        if (one.hidden)
            EXPECT_EQ(shown.pixel(one.beneathAt + QPoint(2, 2)), qRgb(0, 0, 255)) << one.what;
    }
}

TEST_P(Images, AFadeIsABlendOfItsTwoEndsKeptUntilWhatLiesBeneathOrAboveChanges) {
    runtime.assets.addBitmap("glow", figure({60, 60}, QRect(0, 0, 60, 60)));
    auto& beneath = stage.add<Counted>(at(0, 0, 100, 100), {.colour = 0x802020});
    auto& glow = stage.add<Image>(at(10, 10), {"glow"});
    auto& other = stage.add<Image>(at(40, 30), {"glow"});
    auto& above = stage.add<Counted>(at(30, 30, 8, 8), {.colour = 0x20e020});
    // The reference: the whole stage painted into a new image, without relying on what was shown
    // before.
    const auto full = [&] {
        QImage whole(stage.size().toSize(), QImage::Format_RGB32);
        QPainter painter(&whole);
        stage.render(painter, whole.rect());
        return whole;
    };
    const auto apart = [&] {
        // Brings the shown picture up to date before the reference is painted. As two arguments of
        // one call, their order would be open.
        const QImage shown = ui.picture();
        return largestDifference(shown, full());
    };
    ui.picture();
    // The first fade may paint the neighbours, since its two ends, without the picture and with it
    // in full, have to be made. The counts are reset after it, so that the next fade can be held
    // to none.
    glow.setAlpha(0.5);
    ASSERT_LE(apart(), fadeLeeway) << "the two ends made";
    beneath.paints = above.paints = 0;
    glow.setAlpha(0.7);
    const QImage shown = ui.picture();
    EXPECT_EQ(beneath.paints + above.paints, 0);
    ASSERT_LE(largestDifference(shown, full()), fadeLeeway) << "painted from its ends";

    // Onto a picture the ends are blended in one pass; a pixmap takes the painter's two blits.
    const auto fadedOnto = [&](QPaintDevice& device, double alpha) {
        glow.setAlpha(alpha == 0.3 ? 0.4 : 0.3);
        ui.picture();
        glow.setAlpha(alpha);
        QPainter painter(&device);
        stage.render(painter, stage.takeDamage());
    };
    QImage onePass = shown.copy();
    QPixmap blits = QPixmap::fromImage(shown);
    beneath.paints = above.paints = 0;
    for (const double alpha : {0.3, 0.02, 0.98}) {
        fadedOnto(onePass, alpha);
        fadedOnto(blits, alpha);
        // The pixmap may come back in another pixel format, so it is converted first. The two ways
        // of blending may round apart by one level.
        EXPECT_LE(largestDifference(onePass, blits.toImage().convertToFormat(onePass.format())), 1) << alpha;
    }
    EXPECT_EQ(beneath.paints + above.paints, 0);

    // Things that make the kept ends out of date: what lies below, what lies above, and another
    // fade that crosses this one.
    const struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"beneath it", [&] { beneath.setColour(0x2020a0); }},
        {"above it", [&] { above.setColour(0xe0e020); }},
        {"another fade over it", [&] { other.setAlpha(0.4); }},
    };
    QRgb late = 0x104010;
    for (const Case& one : cases) {
        // Fade and change fall in the same frame here. The fade that follows alone would show the
        // old scene if the ends had been kept past the change.
        glow.setAlpha(0.9);
        one.change();
        ASSERT_LE(apart(), fadeLeeway) << one.what;
        glow.setAlpha(0.6);
        ASSERT_LE(apart(), fadeLeeway) << one.what << ", then faded alone";
        // Changed after the damage was taken, before the paint.
        QImage screen = ui.picture();
        glow.setAlpha(0.8);
        // Takes the damage first and changes the scene after, so the paint meets a tree newer than
        // its damage. Ends made earlier must not be used for it.
        const QRegion damage = stage.takeDamage();
        one.change();
        // Steps through 0x406010, 0x708010 and 0xa0a010, so the colour really changes in each
        // round.
        beneath.setColour(late += 0x302000);
        QPainter painter(&screen);
        stage.render(painter, damage);
        // Just the damaged area was painted, so the rest of the screen may still lack the late
        // change and is left out. The paint after the check brings it up to date for the next
        // round.
        const QRect area = damage.boundingRect();
        ASSERT_LE(largestDifference(screen.copy(area), full().copy(area)), fadeLeeway) << one.what << ", late";
        ui.picture();
    }
}

TEST_P(Images, AFadeBesideOtherChangesIsPaintedInPlaceUntilTheyStop) {
    // Within one band of rows, so that each walk of the tree paints what lies beneath once for each canvas.
    runtime.assets.addBitmap("glow", figure({40, 40}, QRect(0, 0, 40, 40)));
    auto& beneath = stage.add<Counted>(at(0, 0, 60, 60), {.colour = 0x802020});
    auto& glow = stage.add<Image>(at(10, 10), {"glow"});
    auto& mover = stage.add<Counted>(at(20, 20, 6, 6), {.colour = 0x20e020});
    const auto full = [&] {
        QImage whole(stage.size().toSize(), QImage::Format_RGB32);
        QPainter painter(&whole);
        stage.render(painter, whole.rect());
        return whole;
    };
    ui.picture();
    // Alpha and position swing between two values, so both change in each frame. One paint of the
    // node beneath means the scene was painted in place; making the ends would take more. With
    // nothing blended from ends, the result must match exactly.
    for (int frame = 0; frame < 4; ++frame) {
        glow.setAlpha(frame % 2 ? 0.4 : 0.7);
        mover.setX(frame % 2 ? 20 : 25);
        beneath.paints = 0;
        const QImage shown = ui.picture();
        EXPECT_EQ(beneath.paints, 1) << "in place, frame " << frame;
        ASSERT_EQ(largestDifference(shown, full()), 0) << frame;
    }
    // Once nothing else changes there, from its ends, made at once and kept.
    const int paints[] = {2, 0, 0};
    for (int frame = 0; frame < 3; ++frame) {
        glow.setAlpha(frame % 2 ? 0.5 : 0.6);
        beneath.paints = 0;
        const QImage shown = ui.picture();
        EXPECT_EQ(beneath.paints, paints[frame]) << "from its ends, frame " << frame;
        ASSERT_LE(largestDifference(shown, full()), fadeLeeway) << frame;
    }
}

TEST_P(Images, ABreathBesideAFadeRepaintsItsEndsOnlyWhereTheFigureMeetsThem) {
    // Blobs in two opposite corners: the figure's rectangle takes in the other two, its shape does not.
    QImage corners = figure({120, 120}, QRect(0, 0, 40, 40));
    QPainter(&corners).drawImage(80, 80, figure({40, 40}, QRect(0, 0, 40, 40)));
    runtime.assets.addBitmap("corners", corners);
    runtime.assets.addBitmap("glow", figure({30, 30}, QRect(0, 0, 30, 30)));
    // The figure stands at 20, 20, so its blobs cover 20 to 60 and 100 to 140 both ways. A glow at
    // 105, 25 lies in the empty upper right corner, one at 105, 105 on the second blob. Growing by
    // 3 percent moves an edge by at most 3.6 pixels, too little to reach the first glow.
    const struct Case {
        const char* where;
        QPointF glowAt;
        bool repainted;
    } cases[] = {{"in an empty corner", {105, 25}, false}, {"over a blob", {105, 105}, true}};
    for (const Case& one : cases) {
        stage.removeChildren();
        auto& breathing = stage.add<Image>(at(20, 20), {"corners"});
        auto& glow = stage.add<Image>(at(one.glowAt.x(), one.glowAt.y()), {"glow"});
        // Only the fade's ends paint what lies beneath it alone.
        auto& beneath = stage.add<Counted>(at(one.glowAt.x(), one.glowAt.y(), 30, 30), {.colour = 0x802020});
        // It was added last, so it has to be put beneath the other two, where it matches the
        // glow's rectangle exactly.
        beneath.lower();
        ui.picture();
        glow.setAlpha(0.5);
        runtime.tweens.to(life, breathing, 1, {.scale = 1.03, .ease = Ease::Linear});
        // Its shape is known from its first step beside the fade's ends, which that step leaves to be repainted.
        ui.picture();
        ui.until([&] { return breathing.scaleX() != 1; }, 1000, "a step");
        ui.picture();
        // One more fade and paint after that step, so that ends still to be remade are ready
        // before the count starts at zero.
        glow.setAlpha(0.6);
        ui.picture();
        beneath.paints = 0;
        // Fades and breathes together for 30 frames. The node beneath is painted again just if the
        // figure's shape touches the ends.
        for (int frame = 0; frame < 30; ++frame) {
            glow.setAlpha(frame % 2 ? 0.5 : 0.6);
            ui.advance(runtime.frameInterval);
            ui.picture();
        }
        EXPECT_EQ(beneath.paints > 0, one.repainted) << one.where;
        QImage whole(stage.size().toSize(), QImage::Format_RGB32);
        QPainter painter(&whole);
        stage.render(painter, whole.rect());
        EXPECT_LE(largestDifference(ui.picture(), whole), fadeLeeway) << one.where;
    }
}

TEST_F(ImagesOnAnyPath, ABreathRepaintsOnlyWhatItsFigureCovered) {
    // Blobs in two opposite corners: a breath changes nothing in the other two, which its rectangle takes in.
    QImage corners = figure({120, 120}, QRect(0, 0, 40, 40));
    QPainter(&corners).drawImage(80, 80, figure({40, 40}, QRect(0, 0, 40, 40)));
    runtime.assets.addBitmap("corners", corners);
    // With blobs at 20 to 60 and 100 to 140, the node at 110, 25 lies inside the figure's
    // rectangle but under neither blob, while the one at 30, 30 lies wholly under the first.
    const struct Case {
        const char* where;
        QRect beneath;
        bool repainted;
    } cases[] = {{"under an empty corner", {110, 25, 25, 25}, false}, {"under a blob", {30, 30, 20, 20}, true}};
    for (const Case& one : cases) {
        stage.removeChildren();
        auto& beneath = stage.add<Counted>(
            at(one.beneath.x(), one.beneath.y(), one.beneath.width(), one.beneath.height()), {.colour = 0x802020});
        auto& breathing = stage.add<Image>(at(20, 20), {"corners"});
        ui.picture();
        runtime.tweens.to(life, breathing, 1, {.scale = 1.03, .ease = Ease::Linear});
        // Its first step is repainted by its rectangle: the shape it had before is not yet known.
        ui.until([&] { return breathing.scaleX() != 1; }, 1000, "a step");
        ui.picture();
        beneath.paints = 0;
        // Remembered to prove that the figure went on growing. Had the tween stood still, a count
        // of zero would say nothing.
        const double first = breathing.scaleX();
        for (int frame = 0; frame < 30; ++frame) {
            ui.advance(runtime.frameInterval);
            ui.picture();
        }
        ASSERT_NE(breathing.scaleX(), first) << one.where;
        EXPECT_EQ(beneath.paints > 0, one.repainted) << one.where;
        QImage whole(stage.size().toSize(), QImage::Format_RGB32);
        QPainter painter(&whole);
        stage.render(painter, whole.rect());
        // Nothing fades here, so the repainted picture must equal a full paint to the last level.
        EXPECT_EQ(largestDifference(ui.picture(), whole), 0) << one.where;
    }
}

TEST_P(Images, TwoFadesThatOverlapArePaintedThereFromTheirFourEnds) {
    runtime.assets.addBitmap("glow", figure({60, 60}, QRect(0, 0, 60, 60)));
    auto& beneath = stage.add<Counted>(at(0, 0, 120, 100), {.colour = 0x802020});
    // The two pictures cover 10 to 70 and, from 40, 30, up to 100, 90, so they overlap from 40, 30
    // to 70, 70. The small upper node lies inside that part, where both fades have to be blended
    // at once.
    auto& one = stage.add<Image>(at(10, 10), {"glow"});
    auto& two = stage.add<Image>(at(40, 30), {"glow"});
    auto& above = stage.add<Counted>(at(45, 35, 10, 10), {.colour = 0x20e020});
    ui.picture();
    for (int step = 0; step < 6; ++step) {
        // One runs from 0.2 up to 0.85, the other from 0.9 down to 0.15. They change in the same
        // frame and reach neither 0 nor 1, so both stay real blends.
        one.setAlpha(0.2 + 0.13 * step);
        two.setAlpha(0.9 - 0.15 * step);
        beneath.paints = above.paints = 0;
        const QImage shown = ui.picture();
        // After the ends are made, nothing beneath or above is painted again.
        if (step > 0)
            EXPECT_EQ(beneath.paints + above.paints, 0) << step;
        QImage whole(stage.size().toSize(), QImage::Format_RGB32);
        QPainter painter(&whole);
        stage.render(painter, whole.rect());
        ASSERT_LE(largestDifference(shown, whole), overlapLeeway) << step;
    }
}

TEST_P(Images, AFadeOntoItsLastPictureRepaintsOnlyWhereItsEndsDiffer) {
    // Two bars with nothing between them: there the fade's ends agree.
    QImage bars = figure({60, 60}, QRect(0, 0, 12, 60));
    QPainter(&bars).drawImage(48, 0, figure({12, 60}, QRect(0, 0, 12, 60)));
    runtime.assets.addBitmap("bars", bars);
    auto& beneath = stage.add<Counted>(at(0, 0, 100, 100), {.colour = 0x802020});
    // At 10, 10 the bars show at x 10 to 21 and 58 to 69. Of the two points chosen below, x = 40
    // falls in the gap and x = 14 on the first bar.
    auto& glow = stage.add<Image>(at(10, 10), {"bars"});
    const QPoint between(40, 40), onBar(14, 40);
    // A colour that the scene does not contain. Planted in the device, it survives where nothing
    // is painted and so tells which pixels a repaint wrote.
    const QRgb mark = qRgb(255, 0, 255);
    const auto full = [&] {
        QImage whole(stage.size().toSize(), QImage::Format_RGB32);
        QPainter painter(&whole);
        stage.render(painter, whole.rect());
        return whole;
    };
    // Paints one step of the fade onto a given image; the last argument says what that image
    // already holds.
    const auto fadedOnto = [&](QImage& device, double alpha, Onto onto) {
        glow.setAlpha(alpha);
        QPainter painter(&device);
        stage.render(painter, stage.takeDamage(), onto);
    };
    ui.picture();
    glow.setAlpha(0.5);
    QImage screen = ui.picture().copy();
    // Marks both points. The repaint must leave the one in the gap alone and cover the one on the
    // bar.
    screen.setPixelColor(between, mark);
    screen.setPixelColor(onBar, mark);
    fadedOnto(screen, 0.7, Onto::LastPicture);
    EXPECT_EQ(screen.pixel(between), mark) << "between the bars, where the ends agree";
    // The mark is put into the reference at the gap only, so a mark left on the bar would fail the
    // comparison.
    QImage expected = full();
    expected.setPixelColor(between, mark);
    EXPECT_LE(largestDifference(screen, expected), fadeLeeway) << "all else faded, the bars included";

    // Cases where the gap has to be painted after all: the device may hold anything, or the scene
    // beneath has changed since the last picture.
    const struct Case {
        const char* what;
        std::function<void()> before;
        Onto onto;
    } cases[] = {
        {"onto anything", [] {}, Onto::Anything},
        {"after a change beneath", [&] { beneath.setColour(0x2020a0); }, Onto::LastPicture},
    };
    for (const Case& one : cases) {
        // Returns to the state of a plain fade onto the last picture before the mark is planted
        // anew. The second fade must then wipe it out, as the comparison with an unmarked full
        // paint shows.
        fadedOnto(screen, 0.6, Onto::LastPicture);
        screen.setPixelColor(between, mark);
        one.before();
        fadedOnto(screen, 0.8, one.onto);
        EXPECT_LE(largestDifference(screen, full()), fadeLeeway) << one.what;
    }
}

TEST_P(Images, PartialRepaintsOfFiguresAddUpToAFullOne) {
    runtime.assets.addBitmap("figure", figure({80, 100}, QRect(25, 10, 30, 80)));
    runtime.assets.addBitmap("glow", figure({60, 60}, QRect(0, 0, 60, 60)));
    // A turned picture's smoothed edge comes out a few levels apart where a repaint cuts it.
    const struct Case {
        const char* what;
        bool turns;
        int leeway;
    } cases[] = {{"moves, scales, fades and reorders", false, fadeLeeway}, {"with turns and scaling tweens", true, 6}};
    for (const Case& one : cases) {
        stage.removeChildren();
        // A fixed seed repeats the same steps on each run, so a failure reported by its step
        // number can be reproduced.
        Random random(11);
        std::vector<Image*> images;
        for (int i = 0; i < 8; ++i)
            images.push_back(&stage.add<Image>(at(random.below(500), random.below(350)), {i % 3 ? "figure" : "glow"}));
        for (int step = 0; step < 300; ++step) {
            Image& image = *random.pick(images);
            // The order matters: the last two, turning and tweening, are beyond the range picked
            // from when the case has no turns. Alpha moves in quarters and so also reaches 0 and
            // 1, where a picture vanishes or stops being a blend.
            const std::function<void()> changes[] = {
                [&] { image.setScale(0.6 + random.below(10) / 5.0); },
                [&] { image.setAlpha(random.below(5) / 4.0); },
                [&] { image.setPos(random.below(500), random.below(350)); },
                [&] { image.raise(); },
                [&] { image.setRotation(random.below(90)); },
                [&] { runtime.tweens.to(life, image, 0.5, {.scale = 0.6 + random.below(10) / 5.0}); }};
            changes[random.below(one.turns ? 6 : 4)]();
            // Tweens move only as time passes, so time runs on before the picture is taken; the
            // partial and the full paint then show the same moment.
            if (one.turns)
                ui.advance(random.below(200));
            const QImage partial = ui.picture();
            QImage full(partial.size(), partial.format());
            QPainter painter(&full);
            stage.render(painter, full.rect());
            // Damage missed in one step would stay on the screen, so comparing after each step
            // finds the first that went wrong. The plain comparison spares measuring when both are
            // equal.
            if (partial != full)
                ASSERT_LE(largestDifference(partial, full), one.leeway) << one.what << ", step " << step;
        }
    }
}

TEST_P(Images, BeneathAStandingVeilChangesWaitInAPictureUntilItMovesFadesOrGoes) {
    runtime.assets.addBitmap("figure", figure({80, 100}, QRect(25, 10, 30, 80)));
    Image& beneath = stage.add<Image>(at(100, 100), {"figure"});
    Rectangle& glow = stage.add<Rectangle>(at(300, 120, 60, 60), {.colour = 0xffd040});
    // The veil covers all 640 x 480 but lets some of what lies beneath through, so changes there
    // would show if they were painted. The popup is added later and stands above it.
    Node& veil = stage.add<Box>(at().named("veil"));
    veil.add<Rectangle>(at(0, 0, 640, 480).faded(0.8));
    Node& popup = stage.add<Box>(at(200, 150));
    popup.add<Rectangle>(at(0, 0, 240, 160).faded(0.9), {.colour = 0x304050});
    Image& above = popup.add<Image>(at(20, 20), {"figure"});
    stage.holdBeneath(&veil);
    // The whole stage painted as it is, beneath the veil too.
    const auto asItIs = [&] {
        // Lets go of the held picture for this one paint and holds again at once, so that the
        // checks that follow still run with the veil standing.
        stage.holdBeneath(nullptr);
        QImage whole(stage.size().toSize(), QImage::Format_RGB32);
        QPainter painter(&whole);
        stage.render(painter, whole.rect());
        stage.holdBeneath(&veil);
        return whole;
    };
    // The whole stage painted again, from the picture held beneath the veil.
    const auto fromHeld = [&] {
        QImage whole(stage.size().toSize(), QImage::Format_RGB32);
        QPainter painter(&whole);
        stage.render(painter, whole.rect());
        return whole;
    };
    EXPECT_THAT(ui.picture(), samePixelsAs(asItIs())) << "the held picture is what the tree paints";

    const QImage before = ui.picture();
    beneath.setScale(1.01);
    glow.setAlpha(0.6);
    // Changes beneath the veil must not even count as damage, and the picture must stay the same
    // to the pixel.
    EXPECT_TRUE(stage.takeDamage().isEmpty());
    EXPECT_EQ(ui.picture(), before);

    // What changes above the veil is painted over the held picture, which shows no seam around it.
    above.setX(60);
    const QImage partial = ui.picture();
    EXPECT_THAT(partial, samePixelsAs(fromHeld())) << "over the held picture";
    EXPECT_NE(partial, asItIs()) << "the breath and the glow still wait";

    // The steps build on one another: the veil fades, is restored, moves and finally leaves, which
    // has to come last. In each, the figure beneath also grows by 0.01, and that must now be seen,
    // so a held picture made earlier would fail.
    for (const auto& [what, change] :
         std::vector<std::pair<const char*, std::function<void()>>>{{"fades", [&] { veil.setAlpha(0.5); }},
                                                                    {"stands again", [&] { veil.setAlpha(1); }},
                                                                    {"moves", [&] { veil.setX(10); }},
                                                                    {"goes", [&] { veil.removeFromParent(); }}}) {
        change();
        beneath.setScale(beneath.scaleX() + 0.01);
        EXPECT_THAT(ui.picture(), samePixelsAs(asItIs())) << what;
    }
}

// Tests written with TEST_P run only once their suite is instantiated, so the suite named here
// needs this line.
ON_EITHER_PATH(Images);

} // namespace
