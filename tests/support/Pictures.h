#pragma once

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <gmock/gmock.h>
#include <ostream>

/// Lets GoogleTest show a picture in its messages by its size, rather than by the bytes of its handle.
inline void PrintTo(const QImage& image, std::ostream* out) {
    if (image.isNull())
        *out << "a null picture";
    else
        *out << "a picture of " << image.width() << "x" << image.height();
}

/// The same size and pixels as `expected`, in whatever format; where not, says which pixel differs first, and how.
MATCHER_P(samePixelsAs, expected, "has the pixels of " + testing::PrintToString(expected)) {
    if (arg.size() != expected.size()) {
        *result_listener << "which differs in size";
        return false;
    }
    const QImage one = arg.convertToFormat(QImage::Format_ARGB32),
                 other = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < one.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb*>(one.constScanLine(y)),
                   *expectedRow = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < one.width(); ++x)
            if (row[x] != expectedRow[x]) {
                *result_listener << "which differs first at (" << x << ", " << y << "), with "
                                 << QString::asprintf("%08x where %08x", row[x], expectedRow[x]).toStdString()
                                 << " was expected";
                return false;
            }
    }
    return true;
}

/// The most that one colour channel of one pixel differs by.
inline int largestDifference(const QImage& one, const QImage& other) {
    const QImage a = one.convertToFormat(QImage::Format_RGB32), b = other.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *left = reinterpret_cast<const QRgb*>(a.constScanLine(y)),
                   *right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            largest =
                std::max({largest, std::abs(qRed(left[x]) - qRed(right[x])),
                          std::abs(qGreen(left[x]) - qGreen(right[x])), std::abs(qBlue(left[x]) - qBlue(right[x]))});
    }
    return largest;
}

/// A fade is painted as a blend of its two ends, which rounds apart from painting it in place by a level or two.
constexpr int fadeLeeway = 2;
/// Where two fades overlap they are painted from four ends, mixed and rounded once; the painter rounds at each of the
/// layers, and may land a level further off.
constexpr int overlapLeeway = fadeLeeway + 1;
