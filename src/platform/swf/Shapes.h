#pragma once

#include "swf/Tags.h"

#include <QPolygonF>

namespace swf {

struct BitmapFill {
    quint16 bitmap = 0;
    /// From the bitmap's pixels to the shape's points.
    QTransform transform;
    /// The points of the edges that border it.
    QPolygonF outline;
};

bool isShape(Tag::Code code);
/// The bitmap fills that the shape uses; its colours, gradients and lines are skipped. Throws DecodeError.
std::vector<BitmapFill> bitmapFills(const Tag& shape);

} // namespace swf
