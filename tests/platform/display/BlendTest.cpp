#include "display/Blend.h"
#include "base/Random.h"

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
            for (const blend::Width width : {blend::Width::Widest, blend::Width::Narrow}) {
                std::vector<quint32> out(count + 1, 0xdeadbeef);
                blend::row(out.data(), from.data(), to.data(), count, alpha, width);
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
            for (const blend::Width width : {blend::Width::Widest, blend::Width::Narrow}) {
                std::vector<quint32> out(count + 1, 0xdeadbeef);
                blend::bilinear(out.data(), rows, count, along, across, width);
                EXPECT_EQ(out[count], 0xdeadbeef) << "written past the row";
                for (int x = 0; x < count; ++x)
                    for (int index = 0; index < 4; ++index)
                        ASSERT_EQ(channel(out[x], index),
                                  mixed({channel(ends[0][x], index), channel(ends[1][x], index),
                                         channel(ends[2][x], index), channel(ends[3][x], index)},
                                        qRound(along * 256), qRound(across * 256)))
                            << along << " " << across << " " << count << " " << x;
            }
        }
}

} // namespace
