/*
 * Builds the interface's plates, buttons, bars, labels and glows. The pictures are layered from
 * back to front: shadow or fill, shading, metal rim, then ornaments and words. Larger pieces are
 * composed from finished smaller ones, as a menu button is from a medallion, a band and a word.
 * Many are designed in fixed units and scaled by the canvas, so numbers inside them are units of
 * that design and not always pixels.
 */
#include "kit/Plates.h"

#include "kit/Ornaments.h"

namespace art {
namespace {

// Darkens the edge with rings one unit apart, each slightly wider than that so that no gaps show.
// The alpha falls with the square of the way in: for a depth of 10 and an alpha of .6 the first
// ring has 153 and the sixth 38. The radius shrinks along with the rings and stops at zero.
void innerShade(Canvas& canvas, QRectF area, double radius, int depth, double alpha) {
    for (int i = 0; i < depth; ++i) {
        const double left = 1 - double(i) / depth;
        canvas.stroke(box(inset(area, i + .5), std::max(0.0, radius - i)),
                      QColor(0, 0, 0, qRound(255 * alpha * left * left)), 1.1);
    }
}

QBrush gloss(QRectF area, QColor colour) {
    return vertical(area.top(), area.bottom(),
                    {lit(colour, .3), colour, dim(colour, .25), dim(colour, .45), dim(colour, .25)});
}

} // namespace

QImage plate(QSize size, const Plate& style) {
    Canvas canvas(size.width(), size.height());
    // The rim is centred on this edge, so half its width and one pixel more have to stay free
    // outside it.
    const QRectF area = inset(canvas.area(), style.rimWidth / 2 + 1);
    const Path shape = box(area, style.radius);
    // A raised plate is lighter at the top and a sunken one darker, as under light from above.
    const QColor top = style.sunken ? dim(style.colour, .3) : lit(style.colour, .16);
    const QColor bottom = style.sunken ? style.colour : dim(style.colour, .38);
    canvas.fill(shape, vertical(0, size.height(), {fade(top, style.opacity), fade(bottom, style.opacity)}));
    // The depth follows the height, so that low bars are not blackened: 20 pixels give 4 rings, 50
    // or more give 10. It is drawn before the rim, which covers its outer edge.
    if (style.sunken)
        innerShade(canvas, area, style.radius, std::min(10, size.height() / 5), .6);
    else if (size.height() > 48)
        canvas.stroke(box(inset(area, style.rimWidth + 3), style.radius * .6), fade(style.rim, .22), 1);
    if (style.rimWidth > 0)
        canvas.wire(shape, style.rimWidth, style.rim);
    if (style.corners > 0)
        cornerPieces(canvas, inset(canvas.area(), 1), style.corners, style.rim);
    return canvas.done();
}

QImage window(QColor colour, double opacity) {
    Canvas canvas(320, 320);
    const QRectF outer = inset(canvas.area(), 5), inner = inset(outer, 10);
    canvas.fill(box(outer, 6),
                radial({160, 110}, 260, {fade(lit(colour, .1), opacity), fade(dim(colour, .55), opacity)}));
    innerShade(canvas, inner, 2, 22, .55);
    // The frame is 10 wide and runs 5 inside the outer edge, so it fills exactly the space between
    // `outer` and `inner`. The wires that follow cover both of its seams.
    canvas.stroke(box(inset(outer, 5), 3), vertical(0, 320, {dim(lacquer, .25), wine}), 10);
    canvas.wire(box(outer, 6), 4);
    canvas.wire(box(inner, 2), 1.8, bronze);
    cornerPieces(canvas, inset(canvas.area(), 1.5), 58);
    return canvas.done();
}

QImage button(QColor colour, QSize size) {
    // Above 64 pixels the whole design grows, so a button 96 high is drawn 64 units high at 1.5.
    // Lower buttons keep a scale of 1 and their ornaments do not shrink.
    const double scale = std::max(1.0, size.height() / 64.0);
    Canvas canvas(size.width() / scale, size.height() / scale, scale);
    // The larger margin below leaves room for the shadow.
    const QRectF area = canvas.area().adjusted(3, 3, -3, -5);
    const Path shape = plaque(area, 8);
    canvas.stroke(shape.translated(0, 2), fade(Qt::black, .45), 5);
    canvas.fill(shape, gloss(area, colour));
    // Cutting the inset shape with a box keeps the sheen in the upper half, ending 2 above the
    // centre.
    canvas.fill(plaque(inset(area, 3), 8) & box({0, 0, area.right(), area.center().y() - 2}),
                vertical(area.top(), area.center().y(), {fade(ivory, .26), fade(ivory, .04)}));
    canvas.stroke(plaque(inset(area, 4.5), 8), fade(lit(colour, .6), .4), 1);
    canvas.wire(shape, 3.2);
    canvas.bothSides(area.center().x(), [&] {
        canvas.solid(star({8, area.center().y()}, 6.5, 3.6, 4), gold, {.line = .7});
    });
    return canvas.done();
}

QImage wordButton(const QString& caption, QColor colour, QSize size) {
    Canvas canvas(button(colour, size));
    const double height = size.height();
    // The margins depend on the height alone, so the caption may use about 57% of it however wide
    // the button is. The lower one is larger because the face sits a little high.
    canvas.place(word(caption, {.colour = lit(gold, .4)}),
                 canvas.area().adjusted(height * .3, height * .2, -height * .3, -height * .23));
    return canvas.done();
}

QImage medallion(const QImage& emblem, QColor colour, int size) {
    Canvas canvas(100, 100, size / 100.0);
    const QPointF centre(50, 49);
    canvas.fill(circle({50, 52}, 47.5), fade(Qt::black, .4));
    canvas.solid(circle(centre, 46), metal(0, 105), {.depth = 3});
    // A stud every 15 degrees, in the middle of the metal ring between the radii 39 and 46.
    for (int i = 0; i < 24; ++i)
        canvas.fill(circle(centre + polar(42.2, i * 15), 1.1), dim(gold, .55));
    canvas.fill(circle(centre, 39), ink);
    canvas.fill(circle(centre, 37.8), radial({48, 40}, 50, {lit(colour, .35), colour, dim(colour, .65)}));
    canvas.fill(oval({50, 30}, 27, 16), vertical(13, 46, {fade(ivory, .28), fade(ivory, 0)}));
    // A null emblem is allowed and leaves the disc bare; `menuButton` relies on that.
    if (!emblem.isNull())
        canvas.place(shadowed(emblem, emblem.height() / 24), {18, 18, 64, 64});
    return canvas.done();
}

QImage menuButton(const QImage& emblem, const QString& caption, QColor colour) {
    Canvas canvas(156, 156);
    canvas.place(medallion({}, colour), {9, 2, 138, 138});
    // Placed here and not by `medallion`, which would give it only 64% of the disc: 88 pixels
    // instead of 108. The band then covers its foot and carries the caption.
    canvas.place(shadowed(emblem, emblem.height() / 24), {24, 10, 108, 108});
    canvas.place(band({156, 42}), {0, 110, 156, 42});
    canvas.place(word(caption), {2, 107, 152, 47});
    return canvas.done();
}

QImage stamp(const QString& text, QColor colour) {
    // The width grows with the text so that characters stay nearly square: two give 156, of which
    // 112 × 52 remain for the letters.
    Canvas canvas(48 + 54 * double(text.size()), 96);
    const QRectF area = inset(canvas.area(), 5);
    const Path letters = glyphsIn(text, inset(area, 17));
    canvas.fill(box(area, 12), fade(dim(colour, .85), .7));
    canvas.stroke(box(area, 12), colour, 6);
    canvas.stroke(box(inset(area, 8), 6), colour, 2);
    canvas.fill(letters, lit(colour, .25));
    // Stroking the filled letters in the same colour thickens them.
    canvas.stroke(letters, lit(colour, .25), 2.4);
    // Wear comes before the turn, so it follows the stamp's own axes.
    return turned(worn(canvas.done()), -12);
}

QImage ribbon(const QString& text, QColor colour, QSize size) {
    // The design is always 72 units high and only its width varies, so the tails and clouds keep
    // their shape on a long ribbon.
    const double scale = size.height() / 72.0;
    Canvas canvas(size.width() / scale, 72, scale);
    const QRectF area = canvas.area().adjusted(46, 6, -46, -8);
    const double middle = area.center().x();
    // Drawn first, because the tails reach in to x = 60 and the plaque, which starts at 46, has to
    // hide their inner ends.
    canvas.bothSides(middle, [&] {
        canvas.solid(path("M60 18 L14 20 L27 38 L6 60 L60 58 Z"), dim(colour, .35), {.depth = 5});
        canvas.wire(path("M60 18 L14 20 L27 38 L6 60 L60 58"), 1.6);
    });
    canvas.solid(plaque(area, 10),
                 horizontal(area.left(), area.right(), {dim(colour, .55), dim(colour, .08), dim(colour, .55)}),
                 {.depth = 9, .strength = .5, .pattern = [&](Canvas& on) { scales(on, area, 14, fade(ink, .13)); }});
    canvas.wire(plaque(area, 10), 3.4);
    canvas.stroke(plaque(inset(area, 5), 10), fade(gold, .4), 1);
    canvas.bothSides(middle, [&] { canvas.at({54, 53}, 0, .56, [&] { cloud(canvas); }); });
    if (!text.isEmpty())
        canvas.place(word(text), area.adjusted(36, 8, -36, -8));
    return canvas.done();
}

QImage band(QSize size, QColor colour) {
    Canvas canvas(size.width(), size.height());
    const auto faded = [&](QColor tone) {
        // Seven even stops, so the band fades over the first and last sixth: 100 pixels at each
        // end of 600.
        return horizontal(0, size.width(), {fade(tone, 0), tone, tone, tone, tone, tone, fade(tone, 0)});
    };
    canvas.fill(faded(fade(colour, .85)));
    for (double y : {1.0, size.height() - 2.5})
        canvas.fill(box({0, y, double(size.width()), 1.5}), faded(fade(gold, .85)));
    return canvas.done();
}

QImage banner(const QString& headline, const QString& subline, const QImage& emblem, QColor colour) {
    Canvas canvas(900, 210);
    const QRectF area = inset(canvas.area(), 4);
    canvas.solid(box(area, 10), horizontal(0, 900, {colour, dim(colour, .3), dim(colour, .7)}),
                 {.depth = 8, .strength = .4, .pattern = [&](Canvas& on) {
                      scales(on, area, 36, fade(ink, .14));
                      on.rays({140, 105}, 420, fade(gold, .6), 22);
                  }});
    canvas.wire(box(area, 10), 4);
    cornerPieces(canvas, inset(area, -2), 44);
    canvas.place(glowing(emblem, 12), {45, 18, 190, 174});
    // Without a subline the headline moves down to the middle: 55 + 100 / 2 is half of 210.
    canvas.place(word(headline, {.size = 96}), {260, subline.isEmpty() ? 55.0 : 26.0, 590, 100});
    if (!subline.isEmpty())
        canvas.place(word(subline, {.colour = parchment, .size = 40}), {260, 138, 590, 42});
    return canvas.done();
}

QImage tag(const QString& text, QColor colour) {
    Canvas canvas(52 + 36 * double(text.size()), 56);
    const double right = canvas.area().right() - 3;
    Path flag;
    // The right end is notched 16 deep at half height. The words end at `right - 20`, 4 short of
    // the notch.
    flag.addPolygon(QList<QPointF>{{4, 4}, {right, 4}, {right - 16, 28}, {right, 52}, {4, 52}, {4, 4}});
    canvas.fill(flag, gloss(canvas.area(), colour));
    canvas.wire(flag, 2.5);
    if (!text.trimmed().isEmpty())
        canvas.place(word(text, {.colour = lit(gold, .5), .size = 40}), {12, 9, right - 32, 38});
    return canvas.done();
}

QImage ruleSheet(const QStringList& rules, int width) {
    // A generous height to draw on, cut down to the used part at the end. Rows have to average no
    // more than 200, gaps included.
    Canvas canvas(width, 200 * double(rules.size()));
    double y = 0;
    for (int i = 0; i < rules.size(); ++i) {
        const QImage text = prose(rules[i], width - 66);
        canvas.place(medallion(word(QString::number(i + 1)), lacquer, 72), {0, y, 46, 46});
        canvas->drawImage(QPointF(60, y), text);
        // A row is never lower than its 46 pixel number, so short rules do not let the medallions
        // touch. The gap after the last row is taken off again below.
        y += std::max(text.height(), 46) + 20;
    }
    return canvas.done().copy(0, 0, width, qRound(y) - 20);
}

QImage barTrack(QSize size) {
    // The shorter side sets rim and radius, so that upright and level bars look alike. `barFill`
    // measures in the same way.
    const int across = std::min(size.width(), size.height());
    return plate(size, {.colour = ink,
                        .rim = across < 16 ? dim(bronze, .3) : gold,
                        .rimWidth = across / 13.0,
                        .radius = std::min(across / 2.0 - 2, 8.0),
                        .sunken = true});
}

QImage barFill(QSize size, QColor colour) {
    Canvas canvas(size.width(), size.height());
    const int across = std::min(size.width(), size.height());
    // Keeps the fill inside the track's rim: 20 pixels across, the rim reaches in to about 2.5 and
    // the fill starts at 3.
    const QRectF area = inset(canvas.area(), 1 + across / 10.0);
    const Colours tones{lit(colour, .7), lit(colour, .25), colour, dim(colour, .35)};
    // The shading runs across the bar, whichever way it lies; a square one counts as level.
    canvas.fill(box(area, std::min(across / 2.0 - 3, 6.0)), across == size.height()
                                                                ? vertical(area.top(), area.bottom(), tones)
                                                                : horizontal(area.left(), area.right(), tones));
    return canvas.done();
}

QImage cellBorder(QColor colour, int size) {
    Canvas canvas(130, 130, size / 130.0);
    const QRectF area = inset(canvas.area(), 4.5);
    // A glow that fades inwards by the square: .4 at the first ring, .1 at the fifth.
    for (int i = 0; i < 8; ++i)
        canvas.stroke(box(inset(area, 3 + i), 3), fade(colour, .4 * (8 - i) * (8 - i) / 64), 1.1);
    canvas.wire(box(area, 6), 6, colour);
    // A size of 25 is below the limit at which `cornerPieces` adds curls and gems, so cells get
    // plain corners.
    cornerPieces(canvas, inset(canvas.area(), 1), 25, colour == bronze ? bronze : gold);
    return canvas.done();
}

QImage cellGround(QColor colour, int size) {
    Canvas canvas(120, 120, size / 120.0);
    canvas.fill(radial({60, 52}, 88, {lit(colour, .15), dim(colour, .42), dim(colour, .82)}));
    canvas.rays({60, 56}, 90, fade(lit(colour, .6), .25), 16, 8);
    return mottled(canvas.done(), .22);
}

QImage selection(QSize size, QColor colour) {
    // Smaller by 12, twice the glow's 6, which leaves room for it on each side.
    Canvas canvas(size.width() - 12, size.height() - 12);
    const QRectF area = inset(canvas.area(), 2);
    canvas.stroke(box(area, 7), lit(colour, .7), 3.5);
    return glowing(canvas.done(), 6, vivid(colour));
}

QImage radiance(int size, QColor colour, double turn) {
    Canvas canvas(100, 100, size / 100.0);
    canvas.glow({50, 50}, 50, vivid(colour));
    canvas.rays({50, 50}, 50, lit(colour, .7), 20, turn);
    // Comes after the rays, so that they melt into a bright core instead of meeting in a point.
    canvas.glow({50, 50}, 38, fade(lit(colour, .8), .9));
    return canvas.done();
}

QImage arrow(double degrees, QColor colour) {
    const Path shape = path("M-42 -13 Q-16 -10 0 -15 L-6 -38 Q16 -14 44 0 Q16 14 -6 38 L0 15 Q-16 10 -42 13 L-34 0 Z");
    // The shape points right and is centred on the origin. Points are turned first and then moved
    // to the middle of the 100 unit canvas; as y runs downwards, 90 degrees points down.
    return symbol(QTransform().translate(50, 50).rotate(degrees).map(shape), colour);
}

QImage symbol(const Path& shape, QColor colour) {
    Canvas canvas(100, 100, 1.2);
    canvas.solid(shape, vertical(5, 95, {lit(colour, .6), colour, dim(colour, .2)}), {.depth = 5, .line = 2.4});
    // Cropping makes the size of the result depend on the shape, so callers have to fit it into a
    // box themselves.
    return cropped(canvas.done());
}

} // namespace art
