#include "display/Blend.h"
#include "base/Random.h"
#include "support/Pictures.h"
#include "support/Registers.h"

#include <gtest/gtest.h>

namespace {

std::vector<quint32> noise(Random& random, int count) {
    std::vector<quint32> pixels(count);
    for (quint32& pixel : pixels)
        pixel = quint32(random.below(1 << 16)) << 16 | quint32(random.below(1 << 16));
    return pixels;
}

/// One channel of each, the way the painter blends it: x / 255 rounded, or the four weighed exactly and rounded once.
int blended(int a, int b, int alpha) {
    const int t = a * (255 - alpha) + b * alpha;
    return (t + (t >> 8) + 128) >> 8;
}

int mixed(const std::array<int, 4>& channels, int along, int across) {
    const int near = channels[0] * (256 - along) + channels[1] * along;
    const int far = channels[2] * (256 - along) + channels[3] * along;
    return (near * (256 - across) + far * across + (1 << 15)) >> 16;
}

int channel(quint32 pixel, int index) {
    return int(pixel >> (8 * index) & 0xff);
}

// Every length up to a few groups of eight, so that each loop meets the ends of a row.
TEST(Blend, RowsAreBlendedAlikeWithEitherRegistersAndAtAnyLength) {
    Random random(7);
    for (const int alpha : {0, 1, 77, 128, 254, 255})
        for (int count = 0; count <= 37; ++count) {
            const auto from = noise(random, count), to = noise(random, count);
            for (const blend::Width width : eitherWidth) {
                const WidthLimit limit(width);
                std::vector<quint32> out(count + 1, 0xdeadbeef);
                blend::row(out.data(), from.data(), to.data(), count, alpha);
                EXPECT_EQ(out[count], 0xdeadbeef) << "written past the row";
                for (int x = 0; x < count; ++x)
                    for (int index = 0; index < 4; ++index)
                        ASSERT_EQ(channel(out[x], index),
                                  blended(channel(from[x], index), channel(to[x], index), alpha))
                            << alpha << " " << count << " " << x << " " << (width == blend::Width::Narrow);
            }
        }
}

TEST(Blend, FourEndsAreMixedAlikeWithEitherRegistersAndAtAnyLength) {
    Random random(11);
    for (const auto& [along, across] : {std::pair(0.0, 0.0), {1.0, 1.0}, {0.3, 0.8}, {0.97, 0.02}})
        for (int count = 0; count <= 37; ++count) {
            const std::array ends{noise(random, count), noise(random, count), noise(random, count),
                                  noise(random, count)};
            const std::array<const quint32*, 4> rows{ends[0].data(), ends[1].data(), ends[2].data(), ends[3].data()};
            for (const blend::Width width : eitherWidth) {
                const WidthLimit limit(width);
                std::vector<quint32> out(count + 1, 0xdeadbeef);
                blend::bilinear(out.data(), rows, count, along, across);
                EXPECT_EQ(out[count], 0xdeadbeef) << "written past the row";
                for (int x = 0; x < count; ++x)
                    for (int index = 0; index < 4; ++index)
                        ASSERT_EQ(channel(out[x], index),
                                  mixed({channel(ends[0][x], index), channel(ends[1][x], index),
                                         channel(ends[2][x], index), channel(ends[3][x], index)},
                                        qRound(along * 256), qRound(across * 256)))
                            << along << " " << across << " " << count << " " << x << " "
                            << (width == blend::Width::Narrow);
            }
        }
}

/// Premultiplied noise, with a clear patch and an opaque one, so that a row meets all of what an upscale tells apart.
QImage figure(Random& random, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = x < size.width() / 4 ? 0 : y < size.height() / 3 ? 255 : random.below(256);
            const auto part = [&] { return random.below(alpha + 1); };
            image.setPixel(x, y, qRgba(part(), part(), part(), alpha));
        }
    return image;
}

QImage upscaled(const QImage& under, const QImage& picture, const QRectF& target, int alpha,
                const std::vector<QRect>& pieces) {
    QImage onto = under.copy();
    for (const QRect& piece : pieces)
        EXPECT_TRUE(blend::upscaleOver(onto, piece, picture, picture.rect(), target, alpha));
    return onto;
}

/// An upscale worked out for each pixel by itself: its centre lies between two columns and two rows of the picture,
/// weighed in 256ths, the edges repeating; each channel is mixed across to a 256th of a level and down to a level,
/// taken to `alpha`, and laid over what is there.
QImage upscaledExactly(const QImage& under, const QImage& picture, const QRectF& target, int alpha) {
    const auto sample = [](int at, double start, double length, int size) {
        const double position = (at + 0.5 - start) * (size / length) - 0.5;
        const int first = std::clamp(int(std::floor(position)), 0, size - 2);
        return std::pair(first, position < 0 ? 0 : position >= size - 1 ? 256 : int((position - first) * 256));
    };
    const auto level = [&](int x, int y, int index) {
        return channel(reinterpret_cast<const quint32*>(picture.constScanLine(y))[x], index);
    };
    QImage onto = under.copy();
    const QRect covered = QRect(QPoint(qRound(target.left()), qRound(target.top())),
                                QPoint(qRound(target.right()) - 1, qRound(target.bottom()) - 1)) &
                          onto.rect();
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        const auto [row, down] = sample(y, target.y(), target.height(), picture.height());
        auto* out = reinterpret_cast<quint32*>(onto.scanLine(y));
        for (int x = covered.left(); x <= covered.right(); ++x) {
            const auto [column, across] = sample(x, target.x(), target.width(), picture.width());
            std::array<int, 4> mixed;
            for (int index = 0; index < 4; ++index) {
                const auto acrossAt = [&](int at) {
                    return level(column, at, index) * (256 - across) + level(column + 1, at, index) * across;
                };
                const int mix = ((acrossAt(row) * (256 - down) >> 8) + (acrossAt(row + 1) * down >> 8)) >> 8;
                mixed[index] = blended(0, mix, alpha);
            }
            quint32 pixel = 0;
            for (int index = 0; index < 4; ++index)
                pixel |= quint32(std::min(255, mixed[index] + blended(channel(out[x], index), 0, mixed[3])))
                         << 8 * index;
            out[x] = pixel;
        }
    }
    return onto;
}

TEST(Blend, AnUpscaleIsExactOnEitherPathAndInAnyPieces) {
    Random random(5);
    const QImage picture = figure(random, {37, 23});
    QImage under(120, 90, QImage::Format_RGB32);
    for (int y = 0; y < under.height(); ++y)
        for (int x = 0; x < under.width(); ++x)
            under.setPixel(x, y, 0xff000000 | random.below(1 << 24));
    // Pieces of a frame as the stage paints it: bands, and a band cut in two where the cut falls inside a group of
    // eight target pixels.
    const std::vector<QRect> whole{under.rect()},
        pieces{{0, 0, 120, 17}, {0, 17, 43, 30}, {43, 17, 77, 30}, {0, 47, 120, 43}};
    const struct Case {
        QRectF target;
        int alpha;
    } cases[] = {{{3.3, 4.7, 80.1, 51.9}, 255},
                 {{-10.5, 2.5, 120, 60}, 200},
                 {{11.5, 31.5, 37, 23}, 255},
                 {{0.25, 0.75, 74.5, 46.5}, 128},
                 {{60.5, -20.5, 90, 130}, 40}};
    for (const Case& one : cases) {
        const QImage exact = upscaledExactly(under, picture, one.target, one.alpha);
        ASSERT_THAT(exact, testing::Not(samePixelsAs(under))) << one.target.x();
        for (const blend::Width width : eitherWidth) {
            const WidthLimit limit(width);
            EXPECT_THAT(upscaled(under, picture, one.target, one.alpha, whole), samePixelsAs(exact))
                << one.target.x() << " " << (width == blend::Width::Narrow);
            EXPECT_THAT(upscaled(under, picture, one.target, one.alpha, pieces), samePixelsAs(exact))
                << one.target.x() << " " << (width == blend::Width::Narrow) << ", in pieces";
        }
    }
}

TEST(Blend, AnUpscaleCoversThePixelsThatThePainterDoesEvenWhereAnEdgeLiesOnAHalf) {
    QImage picture(40, 13, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(150 + x, 90 + y * 2, 30));
    const QRgb background = 0xff7d5028;
    QImage under(100, 80, QImage::Format_RGB32);
    under.fill(background);
    const auto covered = [&](const QImage& image) {
        QRect changed;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background)
                    changed |= QRect(x, y, 1, 1);
        return changed;
    };
    // The first ends on 74.5, which the painter rounds up; a breath scales through the painter's transform, about a
    // pivot that may put every edge on a half.
    const struct Case {
        QTransform transform;
        QRectF target;
    } cases[] = {{{}, {11.3, 31.99, 63.2, 34.71}}, {{1.5, 0, 0, 2, 10.5, 20.5}, picture.rect()}};
    for (const auto& [transform, target] : cases) {
        QImage painted = under.copy();
        {
            QPainter painter(&painted);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setTransform(transform);
            painter.drawImage(target, picture);
        }
        const QRectF onDevice = transform.mapRect(target);
        ASSERT_NE(painted.pixel(qRound(onDevice.right()) - 1, 40), background) << onDevice.x();
        for (const blend::Width width : eitherWidth) {
            const WidthLimit limit(width);
            const QImage drawn = upscaled(under, picture, onDevice, 255, {under.rect()});
            EXPECT_EQ(covered(drawn), covered(painted)) << onDevice.x() << " " << (width == blend::Width::Narrow);
            EXPECT_LE(largestDifference(drawn, painted), 1) << onDevice.x() << " " << (width == blend::Width::Narrow);
        }
    }
}

} // namespace
