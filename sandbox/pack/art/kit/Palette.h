#pragma once

#include <QColor>
#include <QGradient>
#include <vector>

namespace art {

inline constexpr QColor ink{0x1a, 0x10, 0x0c}, night{0x15, 0x19, 0x24}, umber{0x3d, 0x27, 0x1a}, wood{0x7a, 0x4a, 0x28},
    lacquer{0xa3, 0x22, 0x1b}, wine{0x4e, 0x14, 0x12}, flame{0xf0, 0x52, 0x22}, amber{0xd2, 0x78, 0x1a},
    gold{0xe6, 0xb8, 0x4e}, bronze{0x9c, 0x6b, 0x2c}, parchment{0xf0, 0xe0, 0xb8}, ivory{0xff, 0xf8, 0xe6},
    jade{0x2a, 0x86, 0x54}, teal{0x22, 0x78, 0x7c}, azure{0x2c, 0x64, 0xae}, violet{0x7b, 0x3a, 0xac},
    rose{0xdc, 0x74, 0x8e}, steel{0xb4, 0xc0, 0xcc}, iron{0x4a, 0x50, 0x5e}, clear{0, 0, 0, 0};

QColor mix(QColor from, QColor to, double share);
/// Towards warm light, and towards ink.
QColor lit(QColor colour, double share);
QColor dim(QColor colour, double share);
QColor fade(QColor colour, double alpha);
/// Full saturation and brightness, for glows.
QColor vivid(QColor colour);
/// 0 to 3: the grades 甲, 乙, 丙, 丁. 4 is the one above 甲, reached by advancing.
QColor gradeColour(int grade);

/// The colours of a gradient are evenly spaced.
using Colours = std::vector<QColor>;
QBrush linear(QPointF from, QPointF to, const Colours& colours);
QBrush vertical(double top, double bottom, const Colours& colours);
QBrush horizontal(double left, double right, const Colours& colours);
QBrush radial(QPointF centre, double radius, const Colours& colours);
/// Polished metal: bands of light and shade from top to bottom.
QBrush metal(double top, double bottom, QColor colour = gold);

} // namespace art
