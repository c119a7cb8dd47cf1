/*
 * Draws items, mostly as their emblem in various settings, and provides the painters under "*".
 * Those serve any table that has no painter of its own for the ending, so a change to them reaches
 * beyond items.
 */
#include "records/Painters.h"

namespace art {
namespace {

QImage cell(const Subject& item) {
    return onGround(emblemOf(item), item.grade < 0 ? mix(umber, bronze, .6) : dim(gradeColour(item.grade), .15));
}

QImage showpiece(const Subject& item) {
    Canvas canvas(radiance(320, item.grade < 0 ? gold : gradeColour(item.grade)));
    canvas.place(shadowed(emblemOf(item), 6), inset(canvas.area(), 50));
    return canvas.done();
}

/// The client cuts this into frames 120 high.
QImage shimmer(const Subject& equipment) {
    constexpr int count = 6;
    const QImage thing = emblemOf(equipment);
    std::vector<QImage> frames;
    for (int frame = 0; frame < count; ++frame) {
        // The rays turn by 36 / 6 = 6 more in each frame.
        Canvas canvas(radiance(120, gradeColour(equipment.grade), frame * 36.0 / count));
        canvas.place(thing, inset(canvas.area(), 16));
        // The three sparks stand 120 apart and move on by 20 a frame. After six frames each is
        // where the next one began, so the loop closes without a jump.
        for (int spark = 0; spark < 3; ++spark)
            canvas.sparkle(QPointF(60, 60) + polar(46, spark * 120 + frame * 120.0 / count), 10);
        frames.push_back(canvas.done());
    }
    return strip(frames);
}

QImage fragment(const Subject& piece) {
    Canvas canvas(100, 100, 1.8);
    canvas.solid(path("M16 12 L70 8 L66 20 L82 26 L74 40 L88 54 L78 66 L84 86 L54 84 L44 93 L18 88 Q24 50 16 12 Z"),
                 parchment, {.strength = .45});
    canvas.stroke(path("M30 18 L32 82 M68 28 L70 78"), fade(lacquer, .6), 1);
    // Only the last character of the name is written, below a fixed one.
    canvas.fill(glyphsIn(upright("卷" + piece.name.right(1)), {36, 20, 28, 60}), ink);
    return onGround(canvas.done(), teal);
}

const PainterSet set([](Painters& painters) {
    painters.add("*", ".jpg", cell);
    painters.add("*", ".png", emblemOf);
    painters.add("*", "_extreme.png", showpiece);
    painters.add("equip", "_effect.png", shimmer);
    painters.add("pieceicon", ".jpg", fragment);
});

} // namespace
} // namespace art
