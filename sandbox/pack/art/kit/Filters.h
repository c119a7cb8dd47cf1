#pragma once

#include "kit/Palette.h"

#include <QImage>

/// Whole-picture effects. Lengths are pixels; pictures are premultiplied.
namespace art {

/// Lights the picture from the top left as if its edges were rounded over `radius`.
QImage embossed(QImage picture, double radius, double strength = 1);
/// The picture's blurred outline in one colour, of the same size. A `gain` above 1 spreads and hardens it.
QImage halo(const QImage& picture, QColor colour, int radius, double gain = 1);
/// These three grow the picture on every side to make room.
QImage outlined(const QImage& picture, int width, QColor colour = ink);
QImage glowing(const QImage& picture, int radius, QColor colour = gold);
QImage shadowed(const QImage& picture, int radius);
QImage silhouette(QImage picture, const QBrush& brush);
/// Recolours by brightness, as if cast in one material; `share` below 1 keeps some of the own colours.
QImage toned(QImage picture, QColor colour, double share = 1);
/// Mottles the picture like paper or stone.
QImage mottled(QImage picture, double strength);
/// Eats holes into the picture, like a dry seal.
QImage worn(QImage picture);
QImage cropped(const QImage& picture, bool keepHeight = false);
QImage padded(const QImage& picture, int margin);
QImage turned(const QImage& picture, double degrees);
/// Frames of one size, the first on top.
QImage strip(const std::vector<QImage>& frames);

} // namespace art
