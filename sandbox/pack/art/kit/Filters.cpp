/*
 * Processes whole pictures pixel by pixel in premultiplied form. The effects that need an outline
 * share a blurred copy of the alpha channel: embossed() reads it as a height map, halo() as
 * opacity. Outlines, glows and shadows pad the picture first, make a halo of the padded copy and
 * paint that copy on top. Recolouring and texture effects go through changePixels(), which hands
 * them each pixel with its position.
 */
#include "kit/Filters.h"

#include "kit/Noise.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr auto format = QImage::Format_ARGB32_Premultiplied;

// The callback receives and must return premultiplied pixels, so no colour channel may exceed the
// alpha. Converting first is what makes reading the rows as QRgb valid.
template <class Change>
void changePixels(QImage& picture, Change change) {
    picture.convertTo(format);
    const int width = picture.width(), height = picture.height();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = change(row[x], x, y);
    }
}

/// Blurs along the rows and transposes, so two calls blur both ways.
std::vector<float> blurAndTurn(const std::vector<float>& field, int width, int height, int radius) {
    // The result is stored with its sides swapped, height values to a row, so the next call must
    // be given height and width in that order.
    std::vector<float> result(field.size());
    const float share = 1.f / float(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const float* row = field.data() + y * width;
        float sum = 0;
        // A running sum costs the same for any radius. Starting at -radius fills the window before
        // the first value is written. Beyond the ends counts as 0: with radius 1 the row 1, 1, 1
        // becomes 0.67, 1, 0.67.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width)
                sum += row[x + radius];
            if (x > radius)
                sum -= row[x - radius - 1];
            if (x >= 0)
                result[x * height + y] = sum * share;
        }
    }
    return result;
}

std::vector<float> blurredAlpha(const QImage& picture, int radius) {
    const int width = picture.width(), height = picture.height();
    const QImage source = picture.convertToFormat(format);
    const auto* pixels = reinterpret_cast<const QRgb*>(source.constBits());
    std::vector<float> field(width * height);
    for (size_t i = 0; i < field.size(); ++i)
        field[i] = float(qAlpha(pixels[i])) / 255;
    // Splits the radius over two passes, 7 into 4 and 3, which gives a softer falloff than one box
    // blur with the same reach. A radius of 1 gives 1 and 0, and the empty pass is skipped.
    for (int pass : {(radius + 1) / 2, radius / 2})
        if (pass > 0)
            field = blurAndTurn(blurAndTurn(field, width, height, pass), height, width, pass);
    return field;
}

/// Above 0 towards warm white, below 0 towards a warm black.
QRgb shaded(QRgb pixel, float light) {
    const int alpha = qAlpha(pixel);
    // For an opaque pixel, a channel of 100 under full light becomes 237 in red and 225 in blue;
    // at -0.5 it becomes 62 and 55. The clamp to alpha keeps the pixel validly premultiplied.
    const auto channel = [&](int value, float warmth) {
        const float own = float(value);
        const float moved = light > 0 ? own + (own * .6f + (float(alpha) - own) * .5f * warmth) * light
                                      : own * (1 + light * (1.75f - warmth));
        return std::clamp(int(moved), 0, alpha);
    };
    return qRgba(channel(qRed(pixel), 1), channel(qGreen(pixel), .9f), channel(qBlue(pixel), .85f), alpha);
}

QImage over(QImage below, const QImage& above, QPoint at = {}) {
    // The temporary painter ends with this statement, before the picture is returned.
    QPainter(&below).drawImage(at, above);
    return below;
}

} // namespace

QImage embossed(QImage picture, double radius, double strength) {
    const int reach = std::max(1, qRound(radius)), width = picture.width(), height = picture.height();
    const std::vector<float> field = blurredAlpha(picture, reach);
    // Outside the picture counts as transparent, so a shape cut off by the border is shaded there
    // as at an edge.
    const auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : field[y * width + x];
    };
    // A wider blur makes a gentler slope, so the gain grows with the reach to keep the relief
    // visible. Radius 7 at strength 0.3 gives 1.2.
    const auto gain = float(strength * (reach + 1) * .5);
    changePixels(picture, [&](QRgb pixel, int x, int y) {
        if (!pixel)
            return pixel;
        // Positive where alpha rises downwards or to the right, as on upper and left edges, which
        // are therefore lit.
        const float slope = .85f * (at(x, y + 1) - at(x, y - 1)) + .5f * (at(x + 1, y) - at(x - 1, y));
        return shaded(pixel, std::clamp(slope * gain, -.75f, 1.f));
    });
    return picture;
}

QImage halo(const QImage& picture, QColor colour, int radius, double gain) {
    const std::vector<float> field = blurredAlpha(picture, radius);
    const int width = picture.width();
    const QRgb rgba = colour.rgba();
    QImage result(picture.size(), format);
    // The new image is uninitialised; the callback ignores the old pixel and overwrites it.
    changePixels(result, [&](QRgb, int x, int y) {
        const int alpha = qRound(std::clamp(field[y * width + x] * gain, 0.0, 1.0) * qAlpha(rgba));
        return qPremultiply(qRgba(qRed(rgba), qGreen(rgba), qBlue(rgba), alpha));
    });
    return result;
}

QImage outlined(const QImage& picture, int width, QColor colour) {
    const QImage roomy = padded(picture, width + 1);
    // The gain makes the soft halo nearly solid: at width 2 it is 6, so a blurred alpha of one
    // sixth is already opaque.
    return over(halo(roomy, colour, width + 1, 3 + 1.5 * width), roomy);
}

QImage glowing(const QImage& picture, int radius, QColor colour) {
    const QImage roomy = padded(picture, radius);
    return over(halo(roomy, colour, radius, 1.8), roomy);
}

QImage shadowed(const QImage& picture, int radius) {
    const QImage roomy = padded(picture, radius);
    // The picture is lifted by half the radius, which leaves the shadow lower. The margin is wide
    // enough for the shift.
    return over(halo(roomy, QColor(0, 0, 0, 190), radius), roomy, {0, -radius / 2});
}

QImage silhouette(QImage picture, const QBrush& brush) {
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), brush);
    // Painting has to finish before the picture is handed out.
    painter.end();
    return picture;
}

QImage toned(QImage picture, QColor colour, double share) {
    const QColor ramp[] = {dim(colour, .85), dim(colour, .5), dim(colour, .1), lit(colour, .25), lit(colour, .75)};
    QRgb tones[256];
    // Four stretches of 64 tones join the five stops. Tone 100 lies in the second, 36/64 of the
    // way along; 255 stays just short of the last stop.
    for (int i = 0; i < 256; ++i)
        tones[i] = mix(ramp[i / 64], ramp[i / 64 + 1], i % 64 / 64.0).rgb();
    const auto blend = [&](int own, int tone) { return qRound(own + (tone - own) * share); };
    changePixels(picture, [&](QRgb pixel, int, int) {
        // Brightness is taken from the unpremultiplied colour, or half-transparent pixels would
        // count as dark.
        const QRgb own = qUnpremultiply(pixel), tone = tones[qGray(own)];
        return qPremultiply(qRgba(blend(qRed(own), qRed(tone)), blend(qGreen(own), qGreen(tone)),
                                  blend(qBlue(own), qBlue(tone)), qAlpha(own)));
    });
    return picture;
}

QImage mottled(QImage picture, double strength) {
    changePixels(picture, [&](QRgb pixel, int x, int y) {
        const auto u = float(x), v = float(y);
        return shaded(pixel, float(strength) * (noise(u * .9f, v * .9f) + .6f * noise(u * 11, v * 11) - .85f));
    });
    return picture;
}

QImage worn(QImage picture) {
    changePixels(picture, [](QRgb pixel, int x, int y) {
        // Noise up to about 0.2 keeps a quarter of the pixel and from about 0.33 all of it. Alpha
        // is scaled along with the colours, as premultiplied pixels require.
        const float kept = std::clamp((noise(float(x) * 13, float(y) * 13) - .16f) * 6, .25f, 1.f);
        const auto part = [&](int value) { return int(float(value) * kept); };
        return qRgba(part(qRed(pixel)), part(qGreen(pixel)), part(qBlue(pixel)), part(qAlpha(pixel)));
    });
    return picture;
}

QImage cropped(const QImage& picture, bool keepHeight) {
    const int width = picture.width();
    int left = width, right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        // Reads 32-bit pixels without converting, so the picture must be in such a format.
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (qAlpha(row[x]) > 6) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = y;
            }
    }
    if (keepHeight)
        top = 0, bottom = picture.height() - 1;
    // If no pixel is above the threshold, `right` is still -1 and the picture comes back
    // uncropped.
    return right < 0 ? picture : picture.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
}

QImage padded(const QImage& picture, int margin) {
    // Copying a larger rectangle fills the new margin with transparent pixels, given a format with
    // alpha.
    return picture.convertToFormat(format).copy(picture.rect().adjusted(-margin, -margin, margin, margin));
}

QImage turned(const QImage& picture, double degrees) {
    // The transparent margin lets the smooth rotation soften the edges; cropping then removes the
    // corners it adds.
    return cropped(padded(picture, 2).transformed(QTransform().rotate(degrees), Qt::SmoothTransformation));
}

QImage strip(const std::vector<QImage>& frames) {
    // Needs at least one frame, and takes the size of the first for all.
    const QSize size = frames.front().size();
    QImage result(size.width(), size.height() * int(frames.size()), format);
    result.fill(0);
    for (size_t i = 0; i < frames.size(); ++i)
        result = over(std::move(result), frames[i], {0, size.height() * int(i)});
    return result;
}

} // namespace art
