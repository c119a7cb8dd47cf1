/*
 * Draws scenery that stands on y = 0 around x = 0 and rises into negative y, so a caller places
 * and scales it with `canvas.at`. Colours of walls, wood and cloth go through `air`, which tints
 * them for distance, while firelight keeps some or all of its own colour. `hall` stacks storeys
 * using `roof`, and `warShip` reuses `hall` for its cabin. Within a building, later parts cover
 * the joints of earlier ones.
 */
#include "kit/Buildings.h"

#include "kit/Lettering.h"
#include "kit/Ornaments.h"

namespace art {
namespace {

constexpr QColor stone{0x8a, 0x80, 0x72}, lamp{0xff, 0xc0, 0x58};

// Outlines the right half, from the middle of the ridge out to the upturned eave and back, then
// mirrors it. The eave's tip reaches 22 beyond `half` and the ridge ends rise 7 above `height`.
void roof(Canvas& canvas, double half, double height, Air air, QColor tiles) {
    Path side({0, -height});
    side.lineTo(half - 34, -height);
    side.lineTo(half - 27, -height - 7);
    side.quadTo(half - 18, -2, half + 22, -13);
    side.quadTo(half + 12, 3, half - 16, 3);
    side.lineTo(0, 3);
    const Path shape = mirrored(side);
    // The relief weakens as distance grows, so far roofs look flat. The tile lines spread
    // downwards: one at x = 100 runs from 86 at the ridge to 106 at the eave.
    canvas.solid(shape, vertical(-height, 3, {air(lit(tiles, .25)), air(dim(tiles, .4))}),
                 {.depth = 3, .strength = .5 * (1 - air.distance), .line = 0, .pattern = [&](Canvas& on) {
                      for (double x = -half; x <= half; x += 7)
                          on.stroke(line({x * .86, -height}, {x * 1.06, 3}), fade(air(ink), .4), 1.6);
                  }});
    canvas.stroke(shape, fade(air(bronze), .8), 1.2);
}

} // namespace

// Builds upwards from the ground floor. A storey must keep `half` above 14, because its wall is 2
// * half - 28 wide.
void hall(Canvas& canvas, double width, int storeys, Air air, QColor tiles) {
    for (int storey = 0; storey < storeys; ++storey) {
        // Storeys narrow by .19 of the ground width, or by .09 when there are more than three.
        // With .19 a seventh storey would have a negative width; with .09 a hall 300 wide ends
        // with a half width of 69.
        const double half = width / 2 * (1 - storey * (storeys > 3 ? .09 : .19)), floor = -62.0 * storey;
        // Aims at bays of roughly 34 but keeps at least two. A half width of 200 gives 12 bays of
        // 31.
        const int bays = std::max(2, qRound(half / 17));
        const double bay = 2 * (half - 14) / bays;
        canvas.fill(box({14 - half, floor - 42, 2 * half - 28, 42}), air(dim(wine, .4)));
        // One more post than there are bays: the last round draws only the closing post at the
        // right.
        for (int i = 0; i <= bays; ++i) {
            const double x = 14 - half + i * bay;
            if (i < bays) {
                const QRectF pane(x + 6, floor - 28, bay - 12, 18);
                // Half of the untinted lamp colour is mixed back in, so windows still look lit
                // when the walls fade into the haze.
                canvas.fill(box(pane), vertical(pane.top(), pane.bottom(), {air(amber), mix(air(lamp), lamp, .5)}));
                for (double part : {.33, .66})
                    canvas.fill(box({pane.x() + pane.width() * part - .6, pane.y(), 1.2, 18}), air(wine));
            }
            canvas.fill(box({x - 2.5, floor - 42, 5, 42}), vertical(floor - 42, floor, {air(wine), air(lacquer)}));
        }
        canvas.fill(box({8 - half, floor - 7, 2 * half - 16, 2.5}), air(dim(lacquer, .2)));
        // A lower roof is 22 high and sits 40 above its floor, which ends it at 62, exactly where
        // the next storey begins. The top roof has nothing above it and may be 36.
        canvas.at({0, floor - 40}, 0, 1, [&] { roof(canvas, half, storey + 1 == storeys ? 36 : 22, air, tiles); });
    }
}

void rampart(Canvas& canvas, double width, double height, Air air) {
    const QBrush face = vertical(-height, 0, {air(stone), air(dim(stone, .55))});
    Dice dice(3);
    // Battlements are 20 wide with gaps of 10. They are 15 high but start only 14 above the wall,
    // and the overlap of 1 hides the seam.
    for (double x = -width / 2; x < width / 2 - 10; x += 30)
        canvas.fill(box({x, -height - 14, 20, 15}), face);
    canvas.fill(box({-width / 2, -height, width, height}), face);
    // Draws only courses that fit in the wall: a height of 124 gives nine. Odd rows shift by 15,
    // half the brick step, and the varying strength of the ink tells the bricks apart.
    for (int row = 0; row * 13 + 12 < height; ++row)
        for (double x = -width / 2 + row % 2 * 15; x < width / 2 - 28; x += 30)
            canvas.fill(box({x, -height + row * 13, 28.5, 11.5}), fade(air(ink), dice.between(.05, .26)));
    canvas.fill(box({-width / 2, 8 - height, width, 4}), fade(air(ink), .4));
    // The gate is drawn for a wall 130 high and scaled to the real height, so it always fills
    // about three quarters of it.
    canvas.at({}, 0, height / 130, [&] {
        const Path gate = mirrored(path("M0 -98 Q46 -96 46 -48 L46 0 L0 0"));
        canvas.stroke(gate, air(dim(stone, .15)), 9);
        canvas.fill(gate, vertical(-98, 0, {air(ink), air(dim(lacquer, .35))}));
        canvas.stroke(line({0, -96}, {0, 0}), air(ink), 2);
        // Thirty studs in six columns and five rows. The columns run from -35 to 35 in steps of 14
        // and so miss the door seam at x = 0.
        for (int i = 0; i < 30; ++i)
            canvas.fill(circle({-35.0 + i % 6 * 14, -62.0 + i / 6 * 13}, 1.7), air(gold));
    });
}

// The front face comes first, then the railings, then the stairs over the middle. `width` must
// exceed 168, or the fret panels have no width left.
void terrace(Canvas& canvas, double width, double height, Air air) {
    const QColor marble = mix(stone, parchment, .4);
    canvas.fill(box({-width / 2, -height, width, height}),
                vertical(-height, 0, {air(dim(marble, .2)), air(dim(marble, .6))}));
    canvas.fill(box({-width / 2 - 4, -height, width + 8, 5}), air(marble));
    canvas.bothSides(0, [&] {
        fret(canvas, {80, -height * .68, width / 2 - 84, height * .3}, fade(air(ink), .3));
        canvas.fill(box({0, -6, width / 2 + 4, 6}), air(dim(marble, .4)));
        // The railing starts 64 from the middle, which leaves the head of the stairs, 60 to either
        // side, open.
        canvas.fill(box({64, -height - 11, width / 2 - 64, 3}), air(marble));
        for (double x = 64; x <= width / 2; x += 22)
            canvas.fill(box({x - 2, -height - 16, 4, 16}, 2), air(marble));
    });
    for (double y = -height; y < 0; y += 5) {
        // Steps widen by half a unit per unit of descent. On a terrace 40 high the top step is 60
        // to either side and the lowest 77.5. The red runner takes the middle .4 of each step.
        const double half = 60 + (y + height) * .5;
        canvas.fill(box({-half, y, 2 * half, 5}), vertical(y, y + 5, {air(marble), air(dim(marble, .45))}));
        canvas.fill(box({-half * .4, y, .8 * half, 5}), vertical(y, y + 5, {air(lacquer), air(wine)}));
    }
}

void tent(Canvas& canvas, Air air) {
    const QBrush cloth =
        horizontal(-80, 80, {air(dim(parchment, .15)), air(dim(parchment, .35)), air(dim(parchment, .68))});
    canvas.fill(path("M-66 -48 L66 -48 L72 0 L-72 0 Z"), cloth);
    // The opening is dark at the top and amber at the ground, as if lit from inside.
    canvas.fill(path("M0 -44 Q-4 -14 -24 0 L24 0 Q4 -14 0 -44 Z"),
                vertical(-44, 0, {air(ink), mix(air(amber), amber, .5)}));
    canvas.fill(path("M0 -108 Q24 -66 78 -50 L-78 -50 Q-24 -66 0 -108 Z"), cloth);
    canvas.stroke(path("M0 -108 Q-10 -70 -36 -50 M0 -108 Q10 -70 36 -50 M0 -120 L0 -50"), fade(air(umber), .6), 1.5);
    // Twelve scallops of 13 cover -78 to 78. They begin at -52 and hide the gap between the
    // canopy's edge at -50 and the wall's top at -48. Their shade deepens from left to right, as
    // the cloth's does.
    for (int x = -78; x < 78; x += 13)
        canvas.fill(path("M0 -52 L13 -52 L13 -44 Q6.5 -36 0 -44 Z").translated(x, 0),
                    air(dim(lacquer, .15 + x / 400.0)));
}

// The pole's foot is at the origin and the cloth flies to the right from its top. An empty letter
// leaves the flag blank.
void warFlag(Canvas& canvas, double height, QColor cloth, Air air, const QString& letter) {
    canvas.stroke(line({}, {0, -height}), air(umber), 3.5);
    canvas.at({0, -height}, 0, 1, [&] {
        const Path flag = path("M2 2 C24 -6 44 12 72 4 L62 18 L76 28 L63 38 L74 54 L60 58 L68 72 C42 80 24 60 2 68 Z");
        canvas.fill(path("M0 -20 L4 -4 L0 2 L-4 -4 Z"), air(steel));
        canvas.fill(flag,
                    horizontal(0, 76, {air(dim(cloth, .3)), air(lit(cloth, .15)), air(dim(cloth, .4)), air(cloth)}));
        canvas.stroke(flag, air(bronze), 2);
        if (!letter.isEmpty())
            canvas.fill(glyphsIn(letter, {12, 15, 42, 42}), air(parchment));
    });
}

void warShip(Canvas& canvas, Air air) {
    canvas.at({-52, -26}, 0, .55, [&] { hall(canvas, 130, 2, air); });
    // The second mast is the same rig at .7. Both stand at -24, just below the deck line at -26,
    // so the hull painted afterwards hides their feet.
    for (const auto& [x, size] : {std::pair{18.0, 1.0}, {76.0, .7}})
        canvas.at({x, -24}, 0, size, [&] {
            canvas.stroke(line({}, {0, -170}), air(ink), 3);
            canvas.fill(path("M-24 -150 L30 -166 Q56 -90 46 -22 L-32 -22 Q-20 -90 -24 -150 Z"),
                        horizontal(-30, 50, {air(dim(amber, .5)), air(mix(amber, parchment, .3))}));
            // The right end of a batten is 1.08 times as high as its left, which tilts it like the
            // sail's upper edge.
            for (double y = -128; y < -22; y += 21)
                canvas.stroke(line({-25, y}, {47, y * 1.08}), air(umber), 1.6);
        });
    canvas.fill(path("M-116 -46 Q-90 -26 -40 -26 L70 -26 Q104 -28 126 -48 Q112 -6 84 2 L-90 2 Q-108 -16 -116 -46 Z"),
                vertical(-40, 2, {air(wood), air(ink)}));
    canvas.stroke(path("M-106 -30 Q-80 -17 -40 -17 L70 -17 Q98 -18 115 -31"), air(lacquer), 3);
}

// The flames do not go through `air`, so they stay bright in haze while the stand fades. The bowl
// comes after the fire and covers its base.
void brazier(Canvas& canvas, Air air) {
    canvas.glow({0, -70}, 90, fade(flame, .5));
    canvas.stroke(path("M-16 0 L8 -48 M16 0 L-8 -48"), air(ink), 4);
    canvas.fill(path("M-16 -56 C-26 -76 -8 -80 -9 -96 C0 -90 0 -100 4 -114 C10 -96 26 -80 16 -56 Z"),
                vertical(-114, -56, {flame, lamp, ivory}));
    canvas.fill(path("M-24 -60 L24 -60 Q18 -42 0 -42 Q-18 -42 -24 -60 Z"), vertical(-60, -42, {air(bronze), air(ink)}));
}

// Draws from the caller's Dice, so two trees made in a row from the same one take different draws.
void tree(Canvas& canvas, Dice& dice, QColor leaves, Air air) {
    Path trunk({0, 6});
    trunk.cubicTo(dice.between(-40, 0), -70, dice.between(20, 60), -110, dice.between(-10, 30), -185);
    const QColor bark = air(dim(umber, .5));
    canvas.fill(tapered(trunk, 19, 10, 3), bark);
    for (int i = 0; i < 7; ++i) {
        // Forks lie from .4 to the very tip of the trunk. The tiny subtraction keeps the seventh
        // from rounding to above 1, which `pointAtPercent` does not accept.
        const QPointF fork = trunk.pointAtPercent(.4 + i * .1 - 1e-9);
        const QPointF tip =
            fork + QPointF((i % 2 ? -1 : 1) * dice.between(.7, 1.2) * (84 - i * 13), dice.between(-16, 4));
        Path branch(fork);
        branch.quadTo((fork + tip) / 2 + QPointF(0, 14), tip);
        canvas.fill(tapered(branch, 6, 3.5, 1.5), bark);
        for (int leaf = 0; leaf < 90; ++leaf) {
            // The square root spreads the leaves evenly over a flat oval, 38 by 11, around the
            // tip. Those higher up get the lighter tone.
            const QPointF offset = polar(std::sqrt(dice.between(0, 1)), dice.between(0, 360));
            const QColor tone = mix(lit(leaves, .2), dim(leaves, .6), .5 + offset.y() * .4 + dice.between(-.15, .15));
            canvas.fill(oval(tip + QPointF(offset.x() * 38, offset.y() * 11 - 6), dice.between(3, 7), 2.3), air(tone));
        }
    }
}

} // namespace art
