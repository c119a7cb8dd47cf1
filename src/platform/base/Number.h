#pragma once

#include <QString>
#include <limits>

// The game's numbers are doubles that are NaN while unset. Every conversion from or to one is here.

inline constexpr double unsetNumber = std::numeric_limits<double>::quiet_NaN();

/// An unset number reads as 0.
constexpr double orZero(double number) {
    return number == number ? number : 0;
}
/// Set and not 0.
constexpr bool isNonZero(double number) {
    return orZero(number) != 0;
}

/// Cuts the fraction; NaN gives 0 and what does not fit is clamped.
int toInt(double number);
qint64 toInt64(double number);
int roundToInt(double number);
/// The whole number that the text reads as, else 0.
int toInt(const QString& text);

/// ECMAScript's reading: blanks around are ignored, blank is 0, hexadecimal and "Infinity" count, the rest is NaN.
double toNumber(const QString& text);
/// The shortest decimal that reads back the same; whole numbers have no point.
QString toText(double number);
/// As toText(), rounded to at most that many decimals.
QString toText(double number, int decimals);

/// A fraction as whole percent, cut after removing the representation error: 0.29 is 29, 0.155 is 15.
int wholePercent(double fraction);
/// A fraction as percent with up to six decimals and no sign: 0.155 is "15.5".
QString percentText(double fraction);
