/*
 * Two nodes that draw: a rectangle that fills its node's size, and lines whose extent grows as
 * they are added. Both report that extent through paintedRect() and invalidate themselves when
 * changed.
 */
#pragma once

#include "display/Node.h"

#include <QColor>

struct RectangleProps {
    // QColor ignores the top byte, so this is opaque black.
    QRgb colour = 0x000000;
    double radius = 0;
};

/// A filled rectangle.
class Rectangle : public Node {
public:
    using Props = RectangleProps;
    explicit Rectangle(const Props& props) : props(props) {}

    void setColour(QRgb colour) { change(props.colour, colour); }

protected:
    QRectF paintedRect() const override { return rect(); }
    void paint(const Canvas& canvas) const override;
    bool covers(const QTransform& transform, const QRect& area) const override;

private:
    Props props;
};

/// Straight lines.
class Lines : public Node {
public:
    void addLine(QPointF from, QPointF to, QRgb colour, double thickness = 2);
    void clear();
    int count() const { return int(strokes.size()); }

protected:
    // Follows the strokes, not the node's size, so lines may run outside its rectangle.
    QRectF paintedRect() const override { return covered; }
    void paint(const Canvas& canvas) const override;

private:
    struct Stroke {
        QLineF line;
        QRgb colour;
        double thickness;
    };

    std::vector<Stroke> strokes;
    QRectF covered;
};
