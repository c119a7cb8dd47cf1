/*
 * Draws in units on an image that the object owns, with the painter's transform turning units into
 * pixels. `solid` renders its shape on a second canvas laid out in pixels, embosses it there and
 * copies the result back. `at` and `bothSides` change the transform around a callback, so whatever
 * it draws follows. All drawing has to come before `done`.
 */
#include "kit/Canvas.h"

#include <cmath>

namespace art {
namespace {

QImage emptyImage(double width, double height) {
    QImage image(qRound(width), qRound(height), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in memory, so it is cleared to transparent first.
    image.fill(0);
    return image;
}

} // namespace

Canvas::Canvas(double width, double height, double scale) : Canvas(emptyImage(width * scale, height * scale)) {
    // The delegated constructor took the size in pixels. It goes back to units here so that
    // `area()` suits the scaled painter: 100 units at scale 1.2 are 120 pixels.
    size = {width, height};
    painter.scale(scale, scale);
}

Canvas::Canvas(QImage base) : size(base.size()), image(std::move(base)), painter(&image) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

QImage Canvas::done() {
    painter.end();
    return image;
}

double Canvas::pixelsPerUnit() const {
    // Scale 1.2 gives a determinant of 1.44 and so 1.2 again. Turning leaves it alone, and the
    // absolute value allows for mirroring, which makes it negative.
    return std::sqrt(std::abs(painter.transform().determinant()));
}

void Canvas::fill(const QBrush& brush) {
    painter.fillRect(area(), brush);
}

void Canvas::fill(const Path& shape, const QBrush& brush) {
    painter.fillPath(shape, brush);
}

void Canvas::stroke(const Path& shape, const QBrush& brush, double width) {
    painter.strokePath(shape, QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::solid(const Path& shape, const QBrush& brush, const Relief& relief) {
    const double scale = pixelsPerUnit();
    const int shade = std::max(1, qRound(3 * scale));
    const QRectF bounds = shape.boundingRect();
    const QRect pixels = inset(painter.transform().map(shape).boundingRect(), -shade - 1).toAlignedRect();

    Canvas layer(pixels.width(), pixels.height());
    // The present transform, shifted so that the shape lands on the same pixels once the layer is
    // drawn at `pixels.topLeft()`.
    layer->setTransform(painter.transform() * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
    layer.fill(shape, brush);
    if (relief.pattern) {
        layer->setCompositionMode(QPainter::CompositionMode_SourceAtop);
        relief.pattern(layer);
    }
    const double depth = relief.depth > 0 ? relief.depth : std::min(bounds.width(), bounds.height()) * .22;
    const QImage body = embossed(layer.done(), depth * scale, relief.strength);

    painter.save();
    painter.resetTransform();
    // Tints only what is already painted; over transparent ground no shade appears.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(pixels.topLeft() + QPoint(0, shade / 2), halo(body, QColor(10, 4, 6, 130), shade));
    painter.restore();
    // The body drawn next covers the inner half of the stroke: 2.4 is stroked for a line of 1.2.
    if (relief.line > 0)
        stroke(shape, fade(ink, .9), 2 * relief.line);
    painter.save();
    painter.resetTransform();
    painter.drawImage(pixels.topLeft(), body);
    painter.restore();
}

void Canvas::wire(const Path& shape, double width, QColor colour) {
    // Widened because a level line has bounds without height, and the gradient below needs a span.
    const QRectF bounds = inset(shape.boundingRect(), -width);
    stroke(shape, fade(ink, .85), width + 1.8);
    stroke(shape, dim(colour, .45), width);
    stroke(shape.translated(0, -width * .12), metal(bounds.top(), bounds.bottom() + bounds.height() * .3, colour),
           width * .72);
    stroke(shape.translated(-width * .1, -width * .26), fade(ivory, .45), width * .2);
}

void Canvas::glow(QPointF centre, double radius, QColor colour) {
    const double alpha = colour.alphaF();
    fill(circle(centre, radius),
         radial(centre, radius, {colour, fade(colour, alpha * .55), fade(colour, alpha * .18), fade(colour, 0)}));
}

void Canvas::rays(QPointF centre, double radius, QColor colour, int count, double turn) {
    for (int i = 0; i < count; ++i) {
        const double angle = turn + i * 360.0 / count, spread = (i % 2 ? 55.0 : 85.0) / count;
        Path ray(centre);
        ray.lineTo(centre + polar(radius, angle - spread));
        ray.lineTo(centre + polar(radius, angle + spread));
        fill(ray, radial(centre, radius * (i % 2 ? .8 : 1), {colour, fade(colour, 0)}));
    }
}

void Canvas::sparkle(QPointF centre, double radius, QColor colour) {
    glow(centre, radius * .8, fade(colour, colour.alphaF() * .7));
    fill(star(centre, radius, radius * .14, 4), colour);
}

void Canvas::place(const QImage& picture, QRectF area) {
    QRectF target({}, QSizeF(picture.size()).scaled(area.size(), Qt::KeepAspectRatio));
    target.moveCenter(area.center());
    // The painter's own filter skips pixels when it shrinks by more than half.
    const QSize pixels = (target.size() * pixelsPerUnit()).toSize().expandedTo({1, 1});
    painter.drawImage(target, picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void Canvas::at(QPointF origin, double degrees, double scale, const std::function<void()>& draw) {
    painter.save();
    painter.translate(origin);
    painter.rotate(degrees);
    painter.scale(scale, scale);
    draw();
    painter.restore();
}

void Canvas::bothSides(double axis, const std::function<void()>& draw) {
    draw();
    painter.save();
    // Maps x to 2 * axis - x before the transform in force: with the axis at 50, 32 becomes 68.
    painter.setTransform(QTransform(-1, 0, 0, 1, 2 * axis, 0), true);
    draw();
    painter.restore();
}

} // namespace art
