/*
 * Builds outlines from text or plain measurements, for callers to fill, stroke or combine. The
 * functions share no state. The tapered stroke rests on the evenly spaced points, and both it and
 * the star take their directions from polar, where y grows downwards and positive degrees turn
 * clockwise.
 */
#include "kit/Shapes.h"

#include <QLineF>
#include <QTransform>
#include <QtMath>
#include <cctype>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace art {

Path path(const char* data) {
    const char *at = data, *end = data + std::strlen(data);
    const auto skipBlanks = [&] { at += std::strspn(at, " ,"); };
    const auto number = [&] {
        skipBlanks();
        double value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc())
            throw std::runtime_error(std::string("bad path: ") + data);
        at = next;
        return value;
    };
    // The braces fix the order of the two calls, so x is read before y.
    const auto point = [&] { return QPointF{number(), number()}; };

    Path result;
    result.setFillRule(Qt::WindingFill);
    // M holds until a letter replaces it. After a move it becomes L, so "M0 0 10 0" also draws a
    // line; after Z it is M again.
    char command = 'M';
    for (skipBlanks(); at != end; skipBlanks()) {
        if (std::isalpha(*at))
            command = *at++;
        if (command == 'Z') {
            result.closeSubpath();
            command = 'M';
        } else if (const QPointF first = point(); command == 'M') {
            result.moveTo(first);
            command = 'L';
        } else if (command == 'L') {
            result.lineTo(first);
        } else if (const QPointF second = point(); command == 'Q') {
            result.quadTo(first, second);
        } else {
            result.cubicTo(first, second, point());
        }
    }
    return result;
}

Path box(QRectF area, double radius) {
    Path result;
    result.addRoundedRect(area, radius, radius);
    return result;
}

Path plaque(QRectF area, double scoop) {
    const auto around = [&](QPointF corner) {
        return QRectF(corner - QPointF(scoop, scoop), QSizeF(2 * scoop, 2 * scoop));
    };
    Path result(area.topLeft() + QPointF(0, scoop));
    // Qt's arc angles run counter-clockwise from three o'clock. This arc goes from 270 to 360
    // degrees, from below the corner to its right, and so cuts into the box; the other three do
    // the same at their corners.
    result.arcTo(around(area.topLeft()), 270, 90);
    result.arcTo(around(area.topRight()), 180, 90);
    result.arcTo(around(area.bottomRight()), 90, 90);
    result.arcTo(around(area.bottomLeft()), 0, 90);
    result.closeSubpath();
    return result;
}

Path circle(QPointF centre, double radius) {
    return oval(centre, radius, radius);
}

Path oval(QPointF centre, double radiusX, double radiusY) {
    Path result;
    result.addEllipse(centre, radiusX, radiusY);
    return result;
}

Path star(QPointF centre, double outer, double inner, int points) {
    Path result(centre + polar(outer, -90));
    for (int i = 1; i < 2 * points; ++i)
        result.lineTo(centre + polar(i % 2 ? inner : outer, -90 + i * 180.0 / points));
    result.closeSubpath();
    return result;
}

Path line(QPointF from, QPointF to) {
    Path result(from);
    result.lineTo(to);
    return result;
}

Path thick(const Path& line, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

QPolygonF pointsAlong(const Path& line, int count) {
    // A path without a drawn line falls back on two equal points, so there is at least one leg to
    // walk along.
    const QPolygonF corners = line.toSubpathPolygons().value(0, {line.currentPosition(), line.currentPosition()});
    std::vector<double> reach{0};
    for (qsizetype i = 1; i < corners.size(); ++i)
        reach.push_back(reach.back() + QLineF(corners[i - 1], corners[i]).length());

    QPolygonF points;
    // `next` only moves forward, since the wanted distance grows. With corners at distances 0, 30
    // and 40 and a count of 5, the points lie at 0, 10, 20, 30 and 40. The count must be at least
    // 2, because the spacing divides by one less.
    for (int i = 0, next = 1; i < count; ++i) {
        const double wanted = reach.back() * i / (count - 1);
        while (next + 1 < corners.size() && reach[next] < wanted)
            ++next;
        const double leg = reach[next] - reach[next - 1], share = leg > 0 ? (wanted - reach[next - 1]) / leg : 0;
        points.append(QLineF(corners[next - 1], corners[next]).pointAt(share));
    }
    return points;
}

Path tapered(const Path& line, double start, double middle, double end) {
    constexpr int steps = 20;
    const QPolygonF points = pointsAlong(line, steps + 1);
    QPolygonF edge;
    for (int i = 0; i <= steps; ++i) {
        // The width follows a quadratic curve whose control value makes it pass through `middle`
        // at the half. For 6, 20 and 36 `swell` is 19, and 1.5 + 9.5 + 9 gives 20.
        const double t = double(i) / steps, swell = 2 * middle - (start + end) / 2;
        const double width = (1 - t) * (1 - t) * start + 2 * t * (1 - t) * swell + t * t * end;
        const QLineF course(points[std::max(i - 1, 0)], points[std::min(i + 1, steps)]);
        const QPointF side = polar(width / 2, 90 - course.angle());
        edge.append(points[i] + side);
        edge.prepend(points[i] - side);
    }
    Path result;
    result.setFillRule(Qt::WindingFill);
    result.addPolygon(edge);
    result.closeSubpath();
    return result;
}

Path mirrored(const Path& half, double axis) {
    Path whole = half;
    // x becomes 2 * axis - x, so 70 turns into 30 about 50. Reversing lets the copy start where
    // the half ends; a half that begins and ends on the axis closes without a seam.
    const Path other = QTransform(-1, 0, 0, 1, 2 * axis, 0).map(half).toReversed();
    whole.connectPath(other);
    whole.closeSubpath();
    return whole;
}

QPointF polar(double radius, double degrees) {
    return {radius * std::cos(qDegreesToRadians(degrees)), radius * std::sin(qDegreesToRadians(degrees))};
}

QRectF inset(QRectF area, double margin) {
    return area.adjusted(margin, margin, -margin, -margin);
}

} // namespace art
