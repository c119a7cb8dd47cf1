#include "display/Blend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#define WIDE __attribute__((target("avx2")))
#endif

namespace blend {

namespace {

Width widest = Width::Widest;

/// Where a row or column of the target samples the source: the first of the two pixels it mixes, and the second's
/// weight of 256. Pixel centres map to pixel centres, and the edges repeat, as in the painter's smooth scaling.
std::pair<int, int> sample(double at, double start, double step, int size) {
    const double position = (at + 0.5 - start) * step - 0.5;
    const int first = int(std::floor(position));
    if (first < 0)
        return {0, 0};
    if (first > size - 2)
        return {size - 2, 256};
    return {first, std::clamp(int((position - first) * 256), 0, 256)};
}

/// Where each of a run of the target's columns samples the source, and the weights of the two pixels it mixes. Kept
/// from call to call: a breath asks for the same in every band of a step.
struct Columns {
    std::vector<int> from;
    std::vector<short> near, far;
    std::tuple<double, double, int, int, int> key;

    void find(int left, int right, double start, double step, int size) {
        const auto asked = std::tuple(start, step, size, left, right);
        if (asked == key)
            return;
        key = asked;
        from.resize(right - left + 1);
        near.resize(from.size());
        far.resize(from.size());
        for (int x = left; x <= right; ++x) {
            const auto [first, weight] = sample(x, start, step, size);
            from[x - left] = first;
            near[x - left] = short(256 - weight);
            far[x - left] = short(weight);
        }
    }
};

/// Each row of `rect`, down between the two source rows that it lies between, each of those mixed across only once:
/// `mix(row, slot)` mixes a source row into one of two slots, and `down(y, upper, lower, weight)` draws a target row
/// from two slots, the lower weighing `weight` of 256.
template <class Mix, class Down>
void eachRowDown(const QRect& rect, double top, double step, int size, const Mix& mix, const Down& down) {
    std::array<int, 2> held{-1, -1};
    // The slot that holds the row mixed across, made where neither does, in the one that does not hold `kept`.
    const auto acrossAt = [&](int row, int kept) {
        for (int slot = 0; slot < 2; ++slot)
            if (held[slot] == row)
                return slot;
        const int slot = held[0] == kept ? 1 : 0;
        held[slot] = row;
        mix(row, slot);
        return slot;
    };
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto [from, weight] = sample(y, top, step, size);
        const int upper = acrossAt(from, from + 1), lower = acrossAt(from + 1, from);
        down(y, upper, lower, weight);
    }
}

#if defined(__x86_64__)
bool hasWide() {
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide && widest == Width::Widest;
}

/// (x + x / 256 + 128) / 256 in each 16-bit lane: x / 255, rounded as the painter rounds it.
WIDE inline __m256i divide255(__m256i x) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), _mm256_set1_epi16(0x80)),
                             8);
}

WIDE inline __m256i mix(__m256i a, __m256i b, __m256i away, __m256i toward) {
    return divide255(_mm256_add_epi16(_mm256_mullo_epi16(a, away), _mm256_mullo_epi16(b, toward)));
}

/// Two sets of channels weighed by weights of 256, kept to a 256th of a level.
WIDE inline __m256i sum(__m256i p, __m256i q, __m256i wp, __m256i wq) {
    return _mm256_add_epi16(_mm256_mullo_epi16(p, wp), _mm256_mullo_epi16(q, wq));
}

/// The first `count` of eight lanes.
WIDE inline __m256i lanes(int count) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

/// Up to eight pixels, for the ends of a row; the rest are clear, and nothing past the row is read.
WIDE inline __m256i loadSome(const quint32* from, int count) {
    if (count >= 8)
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(from), lanes(count));
}

WIDE inline void storeSome(quint32* to, __m256i pixels, int count) {
    if (count >= 8)
        return _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), pixels);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(to), lanes(count), pixels);
}

/// Eight pixels at a time, the last few masked.
WIDE void rowWide(quint32* out, const quint32* from, const quint32* to, int count, int alpha) {
    const __m256i zero = _mm256_setzero_si256(), toward = _mm256_set1_epi16(short(alpha)),
                  away = _mm256_set1_epi16(short(255 - alpha));
    for (int x = 0; x < count; x += 8) {
        const int some = std::min(8, count - x);
        const __m256i a = loadSome(from + x, some), b = loadSome(to + x, some);
        const __m256i low = mix(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), away, toward);
        const __m256i high = mix(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), away, toward);
        storeSome(out + x, _mm256_packus_epi16(low, high), some);
    }
}

/// Two sets of channels in sixteen bits weighed by weights of 256 in thirty-two, rounded once.
WIDE inline __m256i across(__m256i a, __m256i b, __m256i near, __m256i far, bool high) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i p = high ? _mm256_unpackhi_epi16(a, zero) : _mm256_unpacklo_epi16(a, zero);
    const __m256i q = high ? _mm256_unpackhi_epi16(b, zero) : _mm256_unpacklo_epi16(b, zero);
    return _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(p, near), _mm256_mullo_epi32(q, far)),
                                              _mm256_set1_epi32(1 << 15)),
                             16);
}

/// Eight pixels at a time of `bilinear`, the last few masked.
WIDE void bilinearWide(quint32* out, const std::array<const quint32*, 4>& ends, int count, int along, int between) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i first = _mm256_set1_epi16(short(256 - along)), second = _mm256_set1_epi16(short(along));
    const __m256i near = _mm256_set1_epi32(256 - between), far = _mm256_set1_epi32(between);
    for (int x = 0; x < count; x += 8) {
        const int some = std::min(8, count - x);
        __m256i pixels[4];
        for (int end = 0; end < 4; ++end)
            pixels[end] = loadSome(ends[end] + x, some);
        __m256i halves[2];
        for (int part = 0; part < 2; ++part) {
            __m256i channels[4];
            for (int end = 0; end < 4; ++end)
                channels[end] =
                    part ? _mm256_unpackhi_epi8(pixels[end], zero) : _mm256_unpacklo_epi8(pixels[end], zero);
            // Along in sixteen bits, exactly: at most 255 × 256.
            const __m256i a =
                _mm256_add_epi16(_mm256_mullo_epi16(channels[0], first), _mm256_mullo_epi16(channels[1], second));
            const __m256i b =
                _mm256_add_epi16(_mm256_mullo_epi16(channels[2], first), _mm256_mullo_epi16(channels[3], second));
            halves[part] = _mm256_packus_epi32(across(a, b, near, far, false), across(a, b, near, far, true));
        }
        storeSome(out + x, _mm256_packus_epi16(halves[0], halves[1]), some);
    }
}

/// The weights of eight pixels, spread over the channels the way unpacking lays them out: pixels 0, 1, 4 and 5 in the
/// low halves, 2, 3, 6 and 7 in the high ones.
WIDE inline __m256i spread(__m128i weights, bool high) {
    const __m256i both = _mm256_broadcastsi128_si256(weights);
    return high ? _mm256_shuffle_epi8(both, _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7, 12, 13, 12,
                                                             13, 12, 13, 12, 13, 14, 15, 14, 15, 14, 15, 14, 15))
                : _mm256_shuffle_epi8(both, _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3, 8, 9, 8, 9,
                                                             8, 9, 8, 9, 10, 11, 10, 11, 10, 11, 10, 11));
}

/// Eight target pixels of a row: where the pixels they mix begin, how to pick them from there, and their weights.
struct Group {
    int first;
    __m256i pick, leftLow, leftHigh, rightLow, rightHigh;
};

/// What a group of eight picks from one source row: nothing but clear pixels, which leave what lies beneath as it
/// is, or nothing but opaque ones, which hide it.
enum Picked : unsigned char { Mixed, Clear, Opaque };

/// A row of the source mixed across into the target's columns, picking each pixel's two from eight of the row. Each
/// group of eight keeps its channels to a 256th of a level, in the halves that unpacking gives.
WIDE void mixAcross(const quint32* pixels, int lowest, int highest, const std::vector<Group>& groups,
                    std::vector<quint32>& line, __m256i* into, Picked* picked) {
    const __m256i zero = _mm256_setzero_si256(), ones = _mm256_set1_epi32(-1);
    // Copied, so that loading eight at the row's end reads no further than its own buffer.
    std::copy(pixels + lowest, pixels + highest + 1, line.begin() + lowest);
    for (const Group& group : groups) {
        const __m256i l = _mm256_permutevar8x32_epi32(
                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(line.data() + group.first)), group.pick),
                      r = _mm256_permutevar8x32_epi32(
                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(line.data() + group.first + 1)),
                          group.pick);
        const __m256i either = _mm256_or_si256(l, r), alphas = _mm256_srai_epi32(_mm256_and_si256(l, r), 24);
        // Premultiplied: a clear pixel is all zero. Alphas are the top byte of each pixel.
        *picked++ = _mm256_testz_si256(either, either) ? Clear : _mm256_testc_si256(alphas, ones) ? Opaque : Mixed;
        *into++ = sum(_mm256_unpacklo_epi8(l, zero), _mm256_unpacklo_epi8(r, zero), group.leftLow, group.rightLow);
        *into++ = sum(_mm256_unpackhi_epi8(l, zero), _mm256_unpackhi_epi8(r, zero), group.leftHigh, group.rightHigh);
    }
}

/// Two rows kept to a 256th of a level, weighed down by weights of 256 (as 256ths of 65536) and back to levels: as
/// near the exact mix as the painter, which mixes down first.
WIDE inline __m256i down(__m256i upper, __m256i lower, __m256i upWeight, __m256i downWeight) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mulhi_epu16(upper, upWeight), _mm256_mulhi_epu16(lower, downWeight)), 8);
}

/// One target row of `count` pixels, down between two source rows mixed across (or from the first `alone`), laid
/// over what is there with `alpha` (of 255).
template <bool alone>
WIDE void downOver(quint32* out, int count, const __m256i* upper, const __m256i* lower, const Picked* upperPicks,
                   const Picked* lowerPicks, int weight, int alpha) {
    const __m256i zero = _mm256_setzero_si256(), all = _mm256_set1_epi16(255),
                  opacity = _mm256_set1_epi16(short(alpha));
    const __m256i alphaOf = _mm256_setr_epi8(6, -1, 6, -1, 6, -1, 6, -1, 14, -1, 14, -1, 14, -1, 14, -1, 6, -1, 6, -1,
                                             6, -1, 6, -1, 14, -1, 14, -1, 14, -1, 14, -1);
    const __m256i upWeight = _mm256_set1_epi16(short((256 - weight) << 8)),
                  downWeight = _mm256_set1_epi16(short(weight << 8));
    const bool whole = alpha == 255;
    for (int left = 0, group = 0; left < count; left += 8, ++group) {
        const int some = std::min(8, count - left), x = group * 2;
        const Picked both = upperPicks[group] == lowerPicks[group] ? upperPicks[group] : Mixed;
        // Clear in both rows leaves what is there exactly as it was.
        if (both == Clear)
            continue;
        __m256i low = alone ? _mm256_srli_epi16(upper[x], 8) : down(upper[x], lower[x], upWeight, downWeight);
        __m256i high =
            alone ? _mm256_srli_epi16(upper[x + 1], 8) : down(upper[x + 1], lower[x + 1], upWeight, downWeight);
        // Opaque in both mixes to an alpha of exactly 255, as the weights are whole 256ths: nothing shows through.
        if (both == Opaque && whole) {
            storeSome(out + left, _mm256_packus_epi16(low, high), some);
            continue;
        }
        if (!whole) {
            low = divide255(_mm256_mullo_epi16(low, opacity));
            high = divide255(_mm256_mullo_epi16(high, opacity));
        }
        // Over what is there: the picture's own, plus what it lets through.
        const __m256i under = loadSome(out + left, some);
        const __m256i overLow = _mm256_add_epi16(
            low, divide255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(under, zero),
                                              _mm256_sub_epi16(all, _mm256_shuffle_epi8(low, alphaOf)))));
        const __m256i overHigh = _mm256_add_epi16(
            high, divide255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(under, zero),
                                               _mm256_sub_epi16(all, _mm256_shuffle_epi8(high, alphaOf)))));
        storeSome(out + left, _mm256_packus_epi16(overLow, overHigh), some);
    }
}

/// `area`, within the target's columns from `left`, which `columns` sample, and its rows from `top`, `step` source
/// rows to a device row.
WIDE void upscaleWide(QImage& onto, const QRegion& area, const QImage& picture, const QRect& source,
                      const Columns& columns, int left, double top, double step, int alpha) {
    struct Scratch {
        std::vector<Group> groups;
        std::vector<quint32> line;
        // Source rows mixed across into the target's columns: each serves the target rows between it and the next.
        std::array<std::vector<__m256i>, 2> across;
        std::array<std::vector<Picked>, 2> picks;
    };
    static thread_local Scratch scratch;
    auto& [groups, line, across, picks] = scratch;
    // Only grown, and never cleared: each row picks only pixels that it has copied there.
    if (line.size() < std::size_t(source.width()) + 16)
        line.resize(source.width() + 16);
    const auto& [from, near, far, key] = columns;
    for (const QRect& rect : area) {
        // The columns are the same on every row.
        groups.clear();
        const int start = rect.left() - left, end = rect.right() - left;
        // Sampling never goes back along the row.
        const int lowest = from[start], highest = from[end] + 1;
        for (int at = start; at <= end; at += 8) {
            alignas(32) int pick[8];
            alignas(16) short nearWeights[8], farWeights[8];
            const int first = from[at];
            if (at + 8 <= end + 1) {
                _mm256_store_si256(reinterpret_cast<__m256i*>(pick),
                                   _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(&from[at])),
                                                    _mm256_set1_epi32(first)));
                std::copy_n(&near[at], 8, nearWeights);
                std::copy_n(&far[at], 8, farWeights);
            } else {
                // The last few repeat the row's last column.
                for (int k = 0; k < 8; ++k) {
                    const int column = std::min(at + k, end);
                    pick[k] = from[column] - first;
                    nearWeights[k] = near[column];
                    farWeights[k] = far[column];
                }
            }
            const __m128i nearAll = _mm_load_si128(reinterpret_cast<const __m128i*>(nearWeights)),
                          farAll = _mm_load_si128(reinterpret_cast<const __m128i*>(farWeights));
            groups.push_back({first, _mm256_load_si256(reinterpret_cast<const __m256i*>(pick)), spread(nearAll, false),
                              spread(nearAll, true), spread(farAll, false), spread(farAll, true)});
        }
        for (int slot = 0; slot < 2; ++slot) {
            across[slot].resize(std::max(across[slot].size(), groups.size() * 2));
            picks[slot].resize(std::max(picks[slot].size(), groups.size()));
        }
        eachRowDown(
            rect, top, step, source.height(),
            [&](int row, int slot) {
                mixAcross(reinterpret_cast<const quint32*>(picture.constScanLine(source.y() + row)) + source.x(),
                          lowest, highest, groups, line, across[slot].data(), picks[slot].data());
            },
            [&](int y, int upper, int lower, int weight) {
                auto* out = reinterpret_cast<quint32*>(onto.scanLine(y)) + rect.left();
                // A weight of 256 would not fit in the lanes: where one row has it all, it is taken alone.
                if (const int alone = weight == 0 ? upper : weight == 256 ? lower : -1; alone >= 0)
                    downOver<true>(out, rect.width(), across[alone].data(), nullptr, picks[alone].data(),
                                   picks[alone].data(), weight, alpha);
                else
                    downOver<false>(out, rect.width(), across[upper].data(), across[lower].data(), picks[upper].data(),
                                    picks[lower].data(), weight, alpha);
            });
    }
}
#endif

/// x / 255 for x up to 255 × 255, rounded as the painter rounds it.
constexpr int divide255(int x) {
    return (x + (x >> 8) + 0x80) >> 8;
}

/// `row`, four pixels at a time where the processor has the registers for it.
void rowNarrow(quint32* out, const quint32* from, const quint32* to, int count, int alpha) {
    int x = 0;
#if defined(__x86_64__)
    // Four at a time on any of these processors.
    const __m128i zero = _mm_setzero_si128(), toward = _mm_set1_epi16(short(alpha)),
                  away = _mm_set1_epi16(short(255 - alpha)), half = _mm_set1_epi16(0x80);
    for (; x + 4 <= count; x += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
        __m128i halves[2];
        for (int part = 0; part < 2; ++part) {
            const __m128i p = part ? _mm_unpackhi_epi8(a, zero) : _mm_unpacklo_epi8(a, zero);
            const __m128i q = part ? _mm_unpackhi_epi8(b, zero) : _mm_unpacklo_epi8(b, zero);
            const __m128i t = _mm_add_epi16(_mm_mullo_epi16(p, away), _mm_mullo_epi16(q, toward));
            halves[part] = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(halves[0], halves[1]));
    }
#endif
    for (; x < count; ++x) {
        const auto part = [&](quint32 a, quint32 b) {
            const quint32 t = (a & 0xff00ff) * quint32(255 - alpha) + (b & 0xff00ff) * quint32(alpha);
            return ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
        };
        out[x] = part(from[x], to[x]) | (part(from[x] >> 8, to[x] >> 8) << 8);
    }
}

/// `bilinear` with its weights in 256ths.
void bilinearNarrow(quint32* out, const std::array<const quint32*, 4>& ends, int count, int along, int between) {
    for (int x = 0; x < count; ++x) {
        quint32 pixel = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const auto channel = [&](int end) { return int(ends[end][x] >> shift & 0xff); };
            const int a = channel(0) * (256 - along) + channel(1) * along;
            const int b = channel(2) * (256 - along) + channel(3) * along;
            pixel |= quint32((a * (256 - between) + b * between + (1 << 15)) >> 16) << shift;
        }
        out[x] = pixel;
    }
}

/// A row of the source mixed across into `count` of the target's columns from `first`, each channel kept to a 256th
/// of a level, as the wide loop keeps them.
void mixAcrossNarrow(const quint32* pixels, const Columns& columns, int first, int count, quint16* into) {
    for (int at = first; at < first + count; ++at) {
        const quint32 left = pixels[columns.from[at]], right = pixels[columns.from[at] + 1];
        const int near = columns.near[at], far = columns.far[at];
        for (int shift = 0; shift < 32; shift += 8)
            *into++ = quint16(int(left >> shift & 0xff) * near + int(right >> shift & 0xff) * far);
    }
}

/// One target row of `count` pixels, down between two source rows mixed across, laid over what is there with `alpha`
/// (of 255): the wide loop's arithmetic, a channel at a time.
void downOverNarrow(quint32* out, int count, const quint16* upper, const quint16* lower, int weight, int alpha) {
    for (int x = 0; x < count; ++x, upper += 4, lower += 4) {
        std::array<int, 4> mixed;
        for (int channel = 0; channel < 4; ++channel) {
            mixed[channel] = ((upper[channel] * (256 - weight) >> 8) + (lower[channel] * weight >> 8)) >> 8;
            if (alpha != 255)
                mixed[channel] = divide255(mixed[channel] * alpha);
        }
        // Clear leaves what is there exactly as it was.
        if ((mixed[0] | mixed[1] | mixed[2] | mixed[3]) == 0)
            continue;
        const int through = 255 - mixed[3];
        quint32 pixel = 0;
        for (int channel = 0; channel < 4; ++channel)
            pixel |= quint32(std::min(255, mixed[channel] + divide255(int(out[x] >> 8 * channel & 0xff) * through)))
                     << 8 * channel;
        out[x] = pixel;
    }
}

void upscaleNarrow(QImage& onto, const QRegion& area, const QImage& picture, const QRect& source,
                   const Columns& columns, int left, double top, double step, int alpha) {
    static thread_local std::array<std::vector<quint16>, 2> across;
    for (const QRect& rect : area) {
        for (auto& slot : across)
            slot.resize(std::max(slot.size(), std::size_t(rect.width()) * 4));
        eachRowDown(
            rect, top, step, source.height(),
            [&](int row, int slot) {
                mixAcrossNarrow(reinterpret_cast<const quint32*>(picture.constScanLine(source.y() + row)) + source.x(),
                                columns, rect.left() - left, rect.width(), across[slot].data());
            },
            [&](int y, int upper, int lower, int weight) {
                downOverNarrow(reinterpret_cast<quint32*>(onto.scanLine(y)) + rect.left(), rect.width(),
                               across[upper].data(), across[lower].data(), weight, alpha);
            });
    }
}

} // namespace

void limitWidth(Width width) {
    widest = width;
}

QImage* plainDevice(QPainter& painter) {
    auto* device = dynamic_cast<QImage*>(painter.device());
    const bool plain =
        device && (device->format() == QImage::Format_RGB32 || device->format() == QImage::Format_ARGB32_Premultiplied);
    return plain && device->isDetached() && device->devicePixelRatio() == 1 && painter.transform().isIdentity() &&
                   painter.compositionMode() == QPainter::CompositionMode_SourceOver
               ? device
               : nullptr;
}

void row(quint32* out, const quint32* from, const quint32* to, int count, int alpha) {
#if defined(__x86_64__)
    if (hasWide())
        return rowWide(out, from, to, count, alpha);
#endif
    rowNarrow(out, from, to, count, alpha);
}

void bilinear(quint32* out, const std::array<const quint32*, 4>& ends, int count, double along, double across) {
    const int first = qRound(std::clamp(along, 0.0, 1.0) * 256), second = qRound(std::clamp(across, 0.0, 1.0) * 256);
#if defined(__x86_64__)
    if (hasWide())
        return bilinearWide(out, ends, count, first, second);
#endif
    bilinearNarrow(out, ends, count, first, second);
}

namespace {

/// `runs` of two ends or of four, with their blend of a run.
template <int count, class Blend>
void runsOf(QImage& onto, QPoint at, const std::array<QImage, 4>& ends, const Runs& differ, const QRect& area,
            const Blend& blendRun) {
    // Asked once: each of these checks and detaches the picture when asked for a row.
    uchar* const outBits = onto.bits();
    std::array<const uchar*, count> bits;
    for (int end = 0; end < count; ++end)
        bits[end] = ends[end].constBits();
    const qsizetype outLine = onto.bytesPerLine(), endLine = ends[0].bytesPerLine();
    const int left = area.left(), right = area.right() + 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* out = reinterpret_cast<quint32*>(outBits + (y + at.y()) * outLine) + at.x();
        std::array<const quint32*, count> rows;
        for (int end = 0; end < count; ++end)
            rows[end] = reinterpret_cast<const quint32*>(bits[end] + y * endLine);
        // The runs lie in order along the row.
        for (const auto& [start, end] : differ[y]) {
            if (start >= right)
                break;
            const int first = std::max(start, left), length = std::min(end, right) - first;
            if (length > 0)
                blendRun(out + first, rows, first, length);
        }
    }
}

} // namespace

void runs(QImage& onto, QPoint at, const std::array<QImage, 4>& ends, int count, const Runs& differ, const QRect& area,
          double opacity, double otherOpacity) {
    const int alpha = qRound(std::clamp(opacity, 0.0, 1.0) * 256) * 255 >> 8;
    const int along = qRound(std::clamp(opacity, 0.0, 1.0) * 256),
              across = qRound(std::clamp(otherOpacity, 0.0, 1.0) * 256);
#if defined(__x86_64__)
    if (hasWide()) {
        if (count == 2)
            return runsOf<2>(onto, at, ends, differ, area, [&](quint32* out, const auto& rows, int first, int length) {
                rowWide(out, rows[0] + first, rows[1] + first, length, alpha);
            });
        return runsOf<4>(onto, at, ends, differ, area, [&](quint32* out, const auto& rows, int first, int length) {
            bilinearWide(out, {rows[0] + first, rows[1] + first, rows[2] + first, rows[3] + first}, length, along,
                         across);
        });
    }
#endif
    if (count == 2)
        return runsOf<2>(onto, at, ends, differ, area, [&](quint32* out, const auto& rows, int first, int length) {
            rowNarrow(out, rows[0] + first, rows[1] + first, length, alpha);
        });
    runsOf<4>(onto, at, ends, differ, area, [&](quint32* out, const auto& rows, int first, int length) {
        bilinearNarrow(out, {rows[0] + first, rows[1] + first, rows[2] + first, rows[3] + first}, length, along,
                       across);
    });
}

bool upscaleOver(QImage& onto, const QRegion& within, const QImage& picture, const QRect& source, const QRectF& target,
                 int alpha) {
    // The wide loop picks each pixel's two of eight: eight target pixels may span at most eight of the source. The
    // narrow one takes the same, so that every machine draws alike.
    if (picture.format() != QImage::Format_ARGB32_Premultiplied || source.width() < 2 || source.height() < 2 ||
        !picture.rect().contains(source) || target.width() < source.width() || target.height() < source.height())
        return false;
    // Each edge rounded as the painter rounds those of a scaled picture: half a pixel rounds up.
    const QRect covered(QPoint(qRound(target.left()), qRound(target.top())),
                        QPoint(qRound(target.right()) - 1, qRound(target.bottom()) - 1));
    const QRect columns = covered & onto.rect();
    const QRegion area = within & columns;
    if (area.isEmpty())
        return true;
    static thread_local Columns sampled;
    sampled.find(columns.left(), columns.right(), target.x(), source.width() / target.width(), source.width());
    const double stepY = source.height() / target.height();
    alpha = std::clamp(alpha, 0, 255);
#if defined(__x86_64__)
    if (hasWide()) {
        upscaleWide(onto, area, picture, source, sampled, columns.left(), target.y(), stepY, alpha);
        return true;
    }
#endif
    upscaleNarrow(onto, area, picture, source, sampled, columns.left(), target.y(), stepY, alpha);
    return true;
}

} // namespace blend
