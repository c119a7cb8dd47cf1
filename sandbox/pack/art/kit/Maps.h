#pragma once

#include "kit/Canvas.h"

namespace art {

/// A painted campaign map of 1280 × 720, with a road through the stops.
QImage warMap(const QString& seed, QColor land, const QList<QPointF>& stops);
/// A night sky of 1280 × 720 with a nebula.
QImage starField(const QString& seed, QColor colour);
/// An astronomer's dial of rings, trigrams and signs, 640 × 640.
QImage starDial(QColor colour);

} // namespace art
