#pragma once

#include "kit/Filters.h"
#include "kit/Palette.h"
#include "kit/Shapes.h"

#include <QPainter>
#include <functional>

namespace art {

class Canvas;

struct Relief {
    /// How far the rounding reaches in from the edge; 0 takes it from the shape's size.
    double depth = 0;
    double strength = .8;
    /// The width of the ink line around the shape.
    double line = 1.2;
    /// Drawn on the shape before it is lit, and confined to it.
    std::function<void(Canvas&)> pattern;
};

/// A transparent picture being drawn. `scale` is its pixels per unit; `canvas->` reaches the painter.
class Canvas {
public:
    Canvas(double width, double height, double scale = 1);
    explicit Canvas(QImage base);

    QPainter* operator->() { return &painter; }
    QRectF area() const { return {{}, size}; }
    /// Ends the drawing.
    QImage done();

    void fill(const QBrush& brush);
    void fill(const Path& shape, const QBrush& brush);
    void stroke(const Path& shape, const QBrush& brush, double width);
    /// A rounded, inked body that casts a little shade on what is already there.
    void solid(const Path& shape, const QBrush& brush, const Relief& relief = {});
    /// A bevelled metal wire along the line.
    void wire(const Path& shape, double width, QColor colour = gold);
    void glow(QPointF centre, double radius, QColor colour);
    void rays(QPointF centre, double radius, QColor colour, int count = 14, double turn = 0);
    void sparkle(QPointF centre, double radius, QColor colour = ivory);
    /// Centres the picture in the area, as large as fits.
    void place(const QImage& picture, QRectF area);
    /// Runs `draw` with the origin moved, turned and scaled.
    void at(QPointF origin, double degrees, double scale, const std::function<void()>& draw);
    /// Runs `draw` twice, the second time mirrored about a vertical axis.
    void bothSides(double axis, const std::function<void()>& draw);

private:
    double pixelsPerUnit() const;

    QSizeF size;
    QImage image;
    QPainter painter;
};

} // namespace art
