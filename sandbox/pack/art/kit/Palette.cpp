/*
 * Derives tints and gradient brushes from plain colours. The tints rest on `mix`, and the brushes
 * pass through `withStops`, which spaces their colours. Nothing here keeps state, so calls may
 * come in any order.
 */
#include "kit/Palette.h"

#include <algorithm>

namespace art {
namespace {

// Needs at least two colours, since it divides by one less than their number. Four land at 0, 1/3,
// 2/3 and 1.
QBrush withStops(QGradient gradient, const Colours& colours) {
    for (size_t i = 0; i < colours.size(); ++i)
        gradient.setColorAt(double(i) / double(colours.size() - 1), colours[i]);
    return gradient;
}

} // namespace

QColor mix(QColor from, QColor to, double share) {
    const auto between = [&](int a, int b) { return std::clamp(qRound(a + (b - a) * share), 0, 255); };
    return {between(from.red(), to.red()), between(from.green(), to.green()), between(from.blue(), to.blue()),
            between(from.alpha(), to.alpha())};
}

// Warmth grows with the square of the share: .5 brightens to 135% and then mixes in a quarter of
// ivory.
QColor lit(QColor colour, double share) {
    return mix(colour.lighter(100 + qRound(share * 70)), ivory, share * share);
}

// The dark end takes over the colour's alpha, so dimming leaves transparency unchanged.
QColor dim(QColor colour, double share) {
    return mix(colour, QColor(12, 6, 8, colour.alpha()), share);
}

// Replaces the alpha instead of scaling it, so fading an already translucent colour can make it
// denser.
QColor fade(QColor colour, double alpha) {
    colour.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

QColor vivid(QColor colour) {
    // Saturation is only capped, not raised. A grey has no hue and turns white.
    return QColor::fromHsv(colour.hue(), std::min(colour.saturation(), 200), 255).toRgb();
}

QColor gradeColour(int grade) {
    constexpr QColor grades[] = {
        {0xf2, 0xa8, 0x28}, {0xa8, 0x52, 0xe0}, {0x3c, 0x8c, 0xe6}, {0x46, 0xb0, 0x58}, {0xf0, 0x46, 0x2a}};
    return grade >= 0 && grade < 5 ? grades[grade] : steel;
}

QBrush linear(QPointF from, QPointF to, const Colours& colours) {
    return withStops(QLinearGradient(from, to), colours);
}

QBrush vertical(double top, double bottom, const Colours& colours) {
    return linear({0, top}, {0, bottom}, colours);
}

QBrush horizontal(double left, double right, const Colours& colours) {
    return linear({left, 0}, {right, 0}, colours);
}

QBrush radial(QPointF centre, double radius, const Colours& colours) {
    return withStops(QRadialGradient(centre, radius), colours);
}

QBrush metal(double top, double bottom, QColor colour) {
    return vertical(top, bottom, {lit(colour, .7), lit(colour, .2), dim(colour, .25), colour, dim(colour, .4)});
}

} // namespace art
