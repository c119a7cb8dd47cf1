#pragma once

#include <QImage>
#include <algorithm>
#include <cstdlib>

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
