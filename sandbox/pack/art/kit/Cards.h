#pragma once

#include "kit/Landscape.h"

namespace art {

/// A gold-framed view of a place, with a picture (which may be null) shining in the area given.
QImage sceneCard(const Scenery& scenery, QSize size, const QImage& picture = {}, QRectF area = {});
/// An emblem followed by a word, in one row.
QImage labelled(const QImage& emblem, const QString& text);
/// The medal of a place in a ranking: gold, silver, bronze, then iron.
QImage medal(int place);
/// What a figure stands on, 360 × 130.
QImage pedestal(QColor colour);

} // namespace art
