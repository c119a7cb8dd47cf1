/*
 * Composes finished pictures by layering: each function paints from back to front on its own
 * canvas, so a later call covers the edges of an earlier one, and returns the image.
 */
#include "kit/Cards.h"

#include "kit/Ornaments.h"
#include "kit/Plates.h"

namespace art {

QImage sceneCard(const Scenery& scenery, QSize size, const QImage& picture, QRectF area) {
    Canvas canvas(size.width(), size.height());
    const QRectF view = inset(canvas.area(), 6);
    canvas->drawImage(view.topLeft(), landscape(scenery, view.size().toSize()));
    canvas.fill(box(view), vertical(0, size.height(), {fade(ink, .3), clear, fade(ink, .2), fade(ink, .9)}));
    // Without a picture the radiance is left out too, as it would shine behind nothing.
    if (!picture.isNull()) {
        canvas.place(radiance(340), area);
        canvas.place(picture, area);
    }
    canvas.wire(box(view, 6), 7);
    cornerPieces(canvas, inset(canvas.area(), 1), 62);
    return canvas.done();
}

// The emblem takes a square of 60 and the caption starts 6 further on. A caption higher than 60
// gets a negative top and is cut evenly.
QImage labelled(const QImage& emblem, const QString& text) {
    const QImage caption = word(text, {.colour = parchment, .size = 44});
    Canvas canvas(66 + caption.width(), 60);
    canvas.place(emblem, {0, 0, 60, 60});
    canvas->drawImage(66, (60 - caption.height()) / 2, caption);
    return canvas.done();
}

QImage medal(int place) {
    const QColor metals[] = {gold, steel, mix(bronze, flame, .3)};
    // Places count from 1, as `place - 1` picks the metal; from 4 on it is iron.
    const QColor colour = place <= 3 ? metals[place - 1] : iron;
    Canvas canvas(100, 100, 1.2);
    canvas.bothSides(50,
                     [&] { canvas.solid(path("M32 56 L50 66 L38 97 L30 86 L16 88 Z"), place <= 3 ? lacquer : teal); });
    canvas.solid(star({50, 43}, 41, 35, 14), metal(0, 100, colour), {.depth = 3});
    canvas.solid(circle({50, 43}, 28), dim(colour, .3), {.depth = 4, .strength = -.7, .line = .6});
    // This area shares its centre, 50 by 43, with the disc, and `place` shrinks longer numbers to
    // fit.
    canvas.place(word(QString::number(place), {.colour = ivory}), {29, 23, 42, 40});
    return canvas.done();
}

QImage pedestal(QColor colour) {
    Canvas canvas(360, 130);
    canvas.solid(path("M14 56 L14 78 C30 136 330 136 346 78 L346 56 Z"),
                 horizontal(14, 346, {iron, dim(steel, .4), dim(iron, .5)}), {.depth = 5});
    canvas.solid(oval({180, 56}, 166, 44),
                 radial({180, 56}, 170, {lit(colour, .4), dim(colour, .45), dim(colour, .75)}), {.depth = 3});
    canvas.wire(oval({180, 56}, 166, 44), 5, mix(colour, gold, .5));
    for (double size : {.8, .5})
        canvas.stroke(oval({180, 56}, 166 * size, 44 * size), fade(lit(colour, .6), .7), 2);
    // Seven gems, from 22.5 to 157.5 degrees, on an ellipse whose centre lies 12 below that of the
    // top.
    for (int i = 1; i < 8; ++i)
        gem(canvas, {180 + polar(164, i * 22.5).x(), 68 + polar(43, i * 22.5).y()}, 4.5, colour);
    return canvas.done();
}

} // namespace art
