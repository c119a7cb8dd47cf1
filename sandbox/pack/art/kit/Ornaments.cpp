/*
 * Draws the decorations that larger pictures share. Each is designed in small fixed units or from
 * the size given, and painted straight onto the caller's canvas. Corner pieces are drawn once and
 * repeated by mirroring, and gems also finish the corner pieces and tassels.
 */
#include "kit/Ornaments.h"

namespace art {

void cloud(Canvas& canvas, QColor colour) {
    canvas.solid(path("M-34 16 C-54 16 -54 -10 -35 -9 C-36 -30 -6 -32 -2 -15 C10 -24 26 -14 22 -2 C32 4 44 2 56 -6 "
                      "C48 14 26 18 12 14 C2 24 -24 24 -34 16 Z"),
                 metal(-28, 34, colour), {.depth = 4, .line = 2});
    canvas.stroke(
        path("M-35 -9 C-24 -8 -22 6 -32 6 C-37 6 -38 1 -34 0 M-2 -15 C2 -2 -12 2 -17 -6 C-19 -12 -13 -15 -11 -11 "
             "M12 14 C0 12 2 -2 11 0"),
        dim(colour, .65), 2.6);
}

// `bothSides` supplies the left and right corners, the negative scale the lower ones, so `draw`
// runs for a corner whose origin is the corner itself. Save and restore keep one corner's
// transform out of the next.
void inCorners(Canvas& canvas, QRectF area, const std::function<void()>& draw) {
    canvas.bothSides(area.center().x(), [&] {
        for (double down : {1, -1}) {
            canvas->save();
            canvas->translate(area.left(), down > 0 ? area.top() : area.bottom());
            canvas->scale(1, down);
            draw();
            canvas->restore();
        }
    });
}

void cornerPieces(Canvas& canvas, QRectF area, double size, QColor colour) {
    const Path half = path("M0 0 L56 0 Q52 9 42 8 C46 18 32 22 29 14 C27 19 25 20 22 19 L27 27");
    Path piece = half;
    // Swaps x and y to mirror the half across the diagonal. It ends at (27, 27), on that diagonal,
    // so the reversed mirror image continues from there back to the corner.
    piece.connectPath(QTransform(0, 1, 1, 0, 0, 0).map(half).toReversed());
    inCorners(canvas, area, [&] {
        canvas.at({}, 0, size / 56, [&] {
            canvas.solid(piece, linear({}, {34, 34}, {lit(colour, .3), colour, dim(colour, .3)}), {.depth = 3});
            // Curls and gem would be too small to read: at size 25 the gem's radius is about 2.
            if (size < 30)
                return;
            canvas.stroke(path("M22 6 L36 6 C41 12 35 16 33 11 M6 22 L6 36 C12 41 16 35 11 33"), dim(colour, .6), 1.5);
            gem(canvas, {12, 12}, 5, lacquer);
        });
    });
}

void fret(Canvas& canvas, QRectF band, QColor colour) {
    const Path key = path("M0 10 L0 0 L10 0 L10 7 L6.5 7 L6.5 3.5 L3.3 3.5 L3.3 10 L13.5 10");
    const double scale = band.height() / 10;
    // Only whole spirals are drawn. A band 20 high has a scale of 2: each takes 20 and the next
    // starts 27 further on. The height must be above zero, or x would never advance.
    for (double x = band.left(); x + 10 * scale <= band.right(); x += 13.5 * scale)
        canvas.at({x, band.top()}, 0, scale, [&] { canvas.stroke(key, colour, 1.2); });
}

void scales(Canvas& canvas, QRectF area, double size, QColor colour) {
    Path arcs;
    bool shifted = false;
    // Every other row moves half a scale to the left. Arcs overrun the right and lower edges, so a
    // caller that needs a sharp border has to clip them.
    for (double y = area.top(); y < area.bottom(); y += size * .62, shifted = !shifted)
        for (double x = area.left() - (shifted ? size / 2 : 0); x < area.right(); x += size) {
            arcs.moveTo(x, y);
            arcs.cubicTo(x - size * .1, y + size * .9, x + size * 1.1, y + size * .9, x + size, y);
            arcs.cubicTo(x + size * .9, y + size * .72, x + size * .1, y + size * .72, x, y);
        }
    canvas.fill(arcs.translated(0, -size * .16), fade(ivory, colour.alphaF() * .4));
    canvas.fill(arcs, colour);
}

void gem(Canvas& canvas, QPointF centre, double radius, QColor colour) {
    canvas.fill(circle(centre, radius * 1.22), fade(ink, .85));
    // The offset (.3, .4) is half a radius long, so a gradient of 1.5 radii ends exactly at the
    // far rim. The highlight sits on the opposite side.
    canvas.fill(circle(centre, radius),
                radial(centre + QPointF(.3, .4) * radius, radius * 1.5, {lit(colour, .5), colour, dim(colour, .6)}));
    canvas.fill(oval(centre - QPointF(.3, .4) * radius, radius * .32, radius * .24), fade(ivory, .85));
}

void tassel(Canvas& canvas, QPointF top, double length, QColor colour) {
    canvas.at(top, 0, length / 40, [&] {
        canvas.solid(path("M-3 4 C-8 14 -8 28 -9 38 L-4 35 L0 40 L4 35 L9 38 C8 28 8 14 3 4 Z"), colour, {.line = 1});
        canvas.stroke(path("M-2 12 L-4 34 M2 12 L4 34"), dim(colour, .5), .9);
        gem(canvas, {0, 4}, 3.6, gold);
    });
}

} // namespace art
