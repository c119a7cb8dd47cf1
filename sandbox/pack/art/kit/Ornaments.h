#pragma once

#include "kit/Canvas.h"

namespace art {

/// A curling cloud about 100 units wide around the origin, with its tail to the right.
void cloud(Canvas& canvas, QColor colour = gold);
/// Runs `draw` in each corner of the area, with x and y pointing inwards.
void inCorners(Canvas& canvas, QRectF area, const std::function<void()>& draw);
/// Cast corner pieces that reach `size` along each edge.
void cornerPieces(Canvas& canvas, QRectF area, double size, QColor colour = gold);
/// A band of square spirals.
void fret(Canvas& canvas, QRectF band, QColor colour);
/// Overlapping scales or waves over the area.
void scales(Canvas& canvas, QRectF area, double size, QColor colour);
void gem(Canvas& canvas, QPointF centre, double radius, QColor colour);
void tassel(Canvas& canvas, QPointF top, double length, QColor colour = lacquer);

} // namespace art
