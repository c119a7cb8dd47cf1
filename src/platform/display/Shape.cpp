/*
 * Paints rectangles and lines, with a plain fill for square-cornered, unrotated rectangles, the
 * one case that can also spare the stage what lies beneath.
 */
#include "display/Shape.h"

#include <QPainter>

void Rectangle::paint(const Canvas& canvas) const {
    if (props.radius == 0 && !canvas.transform.isRotating()) {
        canvas.painter.setOpacity(canvas.alpha);
        canvas.painter.fillRect(canvas.transform.mapRect(rect()).toRect(), QColor(props.colour));
        return;
    }
    canvas.draw([&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(props.colour));
        painter.drawRoundedRect(rect(), props.radius, props.radius);
    });
}

bool Rectangle::covers(const QTransform& transform, const QRect& area) const {
    // Must round as paint() does, or pixels would be left bare: edges at 0.4 and 10.4 give pixels
    // 0 to 9 in both.
    return props.radius == 0 && !transform.isRotating() && transform.mapRect(rect()).toRect().contains(area);
}

void Lines::addLine(QPointF from, QPointF to, QRgb colour, double thickness) {
    strokes.push_back({{from, to}, colour, thickness});
    // The pen reaches half its thickness to each side; the whole is allowed. From (0, 0) to (100,
    // 0) at 2, this adds (-2, -2) to (102, 2).
    covered |= QRectF(from, to).normalized().adjusted(-thickness, -thickness, thickness, thickness);
    invalidate();
}

void Lines::clear() {
    strokes.clear();
    covered = {};
    invalidate();
}

void Lines::paint(const Canvas& canvas) const {
    canvas.draw([&](QPainter& painter) {
        for (const Stroke& stroke : strokes) {
            painter.setPen(QPen(QColor(stroke.colour), stroke.thickness, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(stroke.line);
        }
    });
}
