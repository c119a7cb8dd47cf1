/*
 * Converts between numbers and text and squeezes doubles into integer ranges. The integer
 * conversions go through orZero() and a clamp, since casting a double that is out of range is
 * undefined; the percent functions round to six decimals to hide binary noise.
 */
#include "base/Number.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

double rounded(double number, int decimals) {
    const double unit = std::pow(10.0, decimals);
    return std::round(number * unit) / unit;
}

} // namespace

int toInt(double number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(orZero(number), Limits::min(), Limits::max()));
}

qint64 toInt64(double number) {
    constexpr double exact = 9007199254740992.0;
    return static_cast<qint64>(std::clamp(orZero(number), -exact, exact));
}

int roundToInt(double number) {
    // Halves go up, also below zero: -2.5 gives -2, where std::round would give -3.
    return toInt(std::floor(number + 0.5));
}

int toInt(const QString& text) {
    return toInt(toNumber(text));
}

double toNumber(const QString& text) {
    static const QRegularExpression decimal(R"(\A[+-]?(Infinity|([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)\z)");
    static const QRegularExpression hexadecimal(R"(\A0[xX][0-9a-fA-F]+\z)");
    const QString bare = text.trimmed();
    if (bare.isEmpty())
        return 0;
    if (bare[0] > u'9' && bare[0] != u'I')
        return unsetNumber;
    if (hexadecimal.match(bare).hasMatch())
        return std::strtod(bare.toLatin1().constData(), nullptr);
    if (!decimal.match(bare).hasMatch())
        return unsetNumber;
    // Of what the decimal pattern lets through, only Infinity ends in y.
    if (bare.endsWith(u'y'))
        return bare.startsWith(u'-') ? -INFINITY : INFINITY;
    return bare.toDouble();
}

QString toText(double number) {
    if (std::isnan(number))
        return QStringLiteral("NaN");
    if (std::isinf(number))
        return number < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (number == 0)
        return QStringLiteral("0");
    const double size = std::abs(number);
    if (size >= 1e-6 && size < 1e21)
        return QString::number(number, 'f', QLocale::FloatingPointShortest);
    // Qt pads the exponent to two digits: "1e-07" becomes "1e-7".
    return QString::number(number, 'e', QLocale::FloatingPointShortest).replace("e-0", "e-");
}

QString toText(double number, int decimals) {
    return toText(rounded(number, decimals));
}

int wholePercent(double fraction) {
    // 0.29 * 100 is 28.999999999999996, which toInt() alone would cut to 28; rounding first gives
    // 29.
    return toInt(rounded(fraction * 100, 6));
}

QString percentText(double fraction) {
    return toText(orZero(fraction) * 100, 6);
}
