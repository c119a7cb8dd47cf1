/*
 * Paints the pictures for the trial tower and the boss fight and registers them under two name
 * prefixes. `embers`, `chain` and `trigramRing` draw onto a Canvas they are given, while the
 * functions returning QImage make their own. `trigramRing` works around the origin at a fixed
 * size, so callers place and scale it with `canvas.at`. The die and the multiplier digits are
 * strips of frames, whose counts are repeated at registration.
 */
#include "kit/Buildings.h"
#include "skins/Skins.h"

// The trial tower and the world boss.
namespace art {
namespace {

void embers(Canvas& canvas, Dice& dice, QRectF area, QColor colour) {
    // A spark is a wide, soft glow with a tiny brighter core on top; the core must come second or
    // the glow would veil it.
    for (int i = 0; i < 60; ++i) {
        const QPointF spot(dice.between(area.left(), area.right()), dice.between(area.top(), area.bottom()));
        canvas.glow(spot, dice.between(4, 9), colour);
        canvas.fill(circle(spot, dice.between(.7, 1.7)), lit(colour, .7));
    }
}

// Draws a ring between each two neighbouring points of the course. Fewer than two points draw
// nothing.
void chain(Canvas& canvas, const Path& course, int links) {
    const QPolygonF points = pointsAlong(course, links);
    for (int i = 1; i < points.size(); ++i) {
        const QLineF link(points[i - 1], points[i]);
        // `QLineF::angle` counts anticlockwise while the canvas turns clockwise, hence the minus.
        // Odd links are 6 in half height and even ones 1.5, so they look face on and edge on by
        // turns. Half a ring is .66 of the spacing, so a ring is 1.32 spacings long and hooks into
        // the next.
        canvas.at(link.center(), -link.angle(), 1,
                  [&] { canvas.wire(oval({}, link.length() * .66, i % 2 ? 6 : 1.5), 4, mix(iron, steel, .3)); });
    }
}

QImage demonTower() {
    Canvas canvas(560, 720, 1.5);
    Dice dice(7);
    const Air air{wine, .18};
    canvas.fill(horizontal(0, 560, {fade(ink, .8), fade(ink, .6), clear}));
    canvas.glow({190, 250}, 330, fade(flame, .75));
    canvas.rays({190, 90}, 260, fade(flame, .5));
    // Seven storeys at scale 1.1 put the middle of the top ridge near y = 107. The demon emblem,
    // placed from 24 to 134 on the same axis x = 190, therefore sits on the roof.
    canvas.at({190, 600}, 0, 1.1, [&] { hall(canvas, 300, 7, air, dim(mix(violet, iron, .6), .25)); });
    // The wall comes after the tower and covers its foot: its base is at 722, just below the
    // canvas, and its top at 598.
    canvas.at({190, 722}, 0, 1, [&] { rampart(canvas, 400, 124, {ink, .45}); });
    canvas.at({48, 590}, 0, .9, [&] { brazier(canvas, {}); });
    canvas.place(glowing(emblem("demon"), 14, flame), {135, 24, 110, 110});
    embers(canvas, dice, {10, 30, 420, 640}, flame);
    canvas.fill(oval({296, 704}, 130, 16), fade(ink, .6));
    return canvas.done();
}

/// Two rings with the eight trigrams between them, 100 in radius around the origin.
void trigramRing(Canvas& canvas, QColor colour) {
    for (const auto& [radius, width] : {std::pair(99., 1.6), {95., .6}, {72., .6}, {69., 1.2}})
        canvas.stroke(circle({}, radius), colour, width);
    for (int trigram = 0; trigram < 8; ++trigram)
        canvas.at({}, 45 * trigram, 1, [&] {
            // The three bits of `trigram` choose the lines, with bit 0 the outermost. A set bit
            // leaves a gap of 2 in the half line, 4 once mirrored. Trigram 5, binary 101, has
            // broken outer and inner lines and a whole middle one.
            for (int row = 0; row < 3; ++row) {
                const double gap = trigram >> row & 1 ? 2 : 0;
                canvas.fill(mirrored(box({gap, -91 + 5.6 * row, 13 - gap, 3.4})), colour);
            }
            // 83.5 is midway between the rings at 72 and 95, and 22.5 degrees is half the step
            // between trigrams, so the star falls between two of them.
            canvas.fill(star(polar(83.5, 22.5), 5, 1.6, 4), colour);
        });
}

QImage demonSeal() {
    Canvas canvas(300, 300, 1.5);
    canvas.glow({150, 150}, 150, fade(flame, .8));
    // At 1.4 the outer ring reaches 138.6 of the 150 available, and the inner one lies at 96.6,
    // just outside the medallion's half width of 92.
    canvas.at({150, 150}, 0, 1.4, [&] { trigramRing(canvas, gold); });
    canvas.place(medallion(emblem("demon"), wine, 280), inset(canvas.area(), 58));
    return canvas.done();
}

QImage foeCard(const QString& foe, Sky sky) {
    Canvas canvas(sceneCard({Site::Wall, sky, foe}, {333, 444}));
    // The clip keeps the portrait and its shading off the outer 10 pixels of the card. It must be
    // lifted before the corner pieces, which are laid out over the full area.
    canvas->setClipRect(QRectF(10, 10, 313, 424));
    canvas.place(bust(figureOf(foe), 300), {16, 14, 300, 300});
    // The shade blends the bust into the solid block below. It ends at 320 and the block starts at
    // 319, so no seam shows.
    canvas.fill(box({10, 230, 313, 90}), vertical(230, 310, {clear, fade(ink, .9), ink}));
    canvas.fill(box({10, 319, 313, 115}), ink);
    canvas->setClipping(false);
    cornerPieces(canvas, canvas.area(), 52);
    return canvas.done();
}

/// The seal that holds the boss: a ring of light over a floating crag, chained down.
QImage bossSeal() {
    Canvas canvas(760, 630, 1.5);
    Dice dice(9);
    const QPointF centre(380, 300);
    canvas.fill(radial(centre, 300, {fade(ink, .85), fade(dim(violet, .5), .75), fade(violet, .4), clear}));
    canvas.rays(centre, 300, fade(vivid(violet), .45), 18);
    // Radius 100 at 2.25 gives a seal of 225 around `centre`.
    canvas.at(centre, 0, 2.25, [&] { trigramRing(canvas, fade(lit(gold, .2), .85)); });
    // The chain ends at (235, 400), about 176 from the centre and so on the band of the seal,
    // which spans 155 to 223. The crag is painted afterwards and covers what it overlaps.
    canvas.bothSides(380, [&] { chain(canvas, path("M60 640 Q190 560 235 400"), 17); });
    const Path crag = path("M130 540 L160 590 L205 600 L240 640 L520 640 L560 596 L602 584 L630 540 Z");
    canvas.solid(crag, vertical(540, 640, {iron, night}), {.depth = 8});
    // Spans x = 128 to 632, a little more than the crag's upper edge, and so caps it as a flat
    // top.
    canvas.solid(oval({380, 540}, 252, 58), vertical(480, 600, {mix(iron, violet, .3), dim(iron, .3)}), {.depth = 6});
    canvas.stroke(oval({380, 538}, 226, 47), fade(vivid(violet), .7), 3);
    for (const double x : {168, 592})
        canvas.at({x, 548}, 0, 1, [&] { brazier(canvas, {}); });
    embers(canvas, dice, {110, 70, 540, 460}, vivid(violet));
    return canvas.done();
}

QImage gloom() {
    // Uses a factor of .5, where the larger scenes here use 1.5: a smooth gradient has no fine
    // detail to lose.
    Canvas canvas(1280, 720, .5);
    canvas.fill(vertical(0, 720, {fade(dim(violet, .75), .9), fade(dim(violet, .4), .45), fade(night, .75)}));
    return canvas.done();
}

QImage dieFaces() {
    // The pips of each face on a grid of three by three, row by row.
    const std::vector<int> faces[] = {{4}, {2, 6}, {2, 4, 6}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}};
    std::vector<QImage> frames;
    for (const auto& pips : faces) {
        Canvas canvas(100, 100, 1.5);
        canvas.solid(box({5, 5, 90, 90}, 18), ivory, {.depth = 8});
        // The faces with one and four pips are red, as on Chinese dice, and the single pip is also
        // larger.
        for (const int pip : pips)
            canvas.solid(circle({28 + 22. * (pip % 3), 28 + 22. * (pip / 3)}, pips.size() == 1 ? 16 : 8.5),
                         pips.size() == 1 || pips.size() == 4 ? lacquer : night, {.depth = 2, .line = .3});
        frames.push_back(canvas.done());
    }
    return strip(frames);
}

QImage multipliers() {
    std::vector<QImage> frames;
    // Dividing by 9.0 runs the colour from gold at 0 to flame at 9; a whole-number division would
    // keep 0 to 8 at plain gold.
    for (int digit = 0; digit < 10; ++digit)
        frames.push_back(digitStrip(QString::number(digit), {78, 99}, mix(gold, flame, digit / 9.0)));
    return strip(frames);
}

const Feature feature([](Skins& skins) {
    skins.add("png.dialog.tower.魔塔", demonTower);
    skins.add("png.dialog.tower.魔印", demonSeal);
    skins.add("png.dialog.tower.底板", DRAW(window(dim(wine, .35), .94)), {.grid = "64"});
    skins.add("png.dialog.tower.星", DRAW(symbol(star({50, 54}, 48, 22))));
    skins.add("png.dialog.tower.名次", DRAW(medallion({}, wine)));
    skins.add("png.dialog.tower.难度0", DRAW(foeCard("黄巾力士", Sky::Day)));
    skins.add("png.dialog.tower.难度1", DRAW(foeCard("华雄", Sky::Dusk)));
    skins.add("png.dialog.tower.难度2", DRAW(foeCard("蚩尤", Sky::Fire)));

    skins.add("png.dialog.boss.魔气", gloom);
    skins.add("png.dialog.boss.封印", bossSeal);
    skins.add("png.dialog.boss.战鼓", DRAW(medallion(emblem("drum"), lacquer, 270)));
    skins.add("png.dialog.boss.濒死光", DRAW(selection({96, 60}, flame)), {.grid = "24"});
    // The 6 here and the 10 below match the number of frames the painters put in their strips, so
    // change them together.
    skins.add("png.dialog.boss.clip_骰子", dieFaces, {6});
    skins.add("png.dialog.boss.clip_倍率", multipliers, {10});
    skins.bar("png.dialog.boss.progress", {128, 32}, lacquer, "15");
});

} // namespace
} // namespace art
