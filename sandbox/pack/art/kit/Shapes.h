#pragma once

#include <QPainterPath>

namespace art {

using Path = QPainterPath;

/// SVG path data with the absolute commands M, L, Q, C and Z.
Path path(const char* data);
Path box(QRectF area, double radius = 0);
/// A box whose corners are scooped out, like a temple plaque.
Path plaque(QRectF area, double scoop);
Path circle(QPointF centre, double radius);
Path oval(QPointF centre, double radiusX, double radiusY);
Path star(QPointF centre, double outer, double inner, int points = 5);
Path line(QPointF from, QPointF to);
/// `count` evenly spaced points from the start of a line to its end. Far quicker than asking the path for each.
QPolygonF pointsAlong(const Path& line, int count);
/// The area that a round pen of this width would cover.
Path thick(const Path& line, double width);
/// A brush stroke along the line, whose width runs from `start` through `middle` to `end`.
Path tapered(const Path& line, double start, double middle, double end);
/// The shape together with its mirror image about a vertical axis.
Path mirrored(const Path& half, double axis = 0);
QPointF polar(double radius, double degrees);
QRectF inset(QRectF area, double margin);

} // namespace art
