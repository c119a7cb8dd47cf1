/*
 * Draws items, weapons and signs, each in a square of 100 units. drawThing looks a name up in a
 * table that pairs a default colour with a drawing function, and calls the function with the
 * caller's dye or that default. The functions paint from back to front, so the order of their
 * lines decides what hides what. Those that tilt the whole picture place it with canvas.at and use
 * coordinates round the origin instead of round 50, 50.
 */
#include "kit/Things.h"

#include "kit/Arms.h"
#include "kit/Cast.h"
#include "kit/Head.h"
#include "kit/Lettering.h"
#include "kit/Ornaments.h"

#include <map>

namespace art {
namespace {

// The gradient spans the bounds of the piece itself, so a small knob gets the same run from light
// to dark as a large plate.
void gilt(Canvas& canvas, const Path& shape, QColor colour = gold) {
    const QRectF bounds = shape.boundingRect();
    canvas.solid(shape, vertical(bounds.top(), bounds.bottom(), {lit(colour, .5), colour, dim(colour, .22)}),
                 {.depth = 3.5});
}

void engrave(Canvas& canvas, const QString& text, QRectF area, QColor colour) {
    const Path letters = glyphsIn(text, area);
    canvas.stroke(letters.translated(0, .6), fade(ink, .6), 2.2);
    canvas.fill(letters, colour);
    canvas.stroke(letters, colour, .8);
}

void ingot(Canvas& canvas, QColor dye) {
    canvas.solid(oval({50, 44}, 40, 12), dim(dye, .3));
    // The dome reaches from 22 to 62, and the body painted next, whose upper edge dips to 54 in
    // the middle, covers its foot.
    canvas.solid(oval({50, 42}, 21, 20), lit(dye, .15), {.depth = 9, .strength = 1});
    canvas.solid(mirrored(path("M50 54 C70 54 82 44 96 30 C96 56 82 66 76 78 Q64 84 50 84"), 50), metal(30, 100, dye),
                 {.depth = 7});
    canvas.sparkle({38, 31}, 11);
}

void coin(Canvas& canvas, QColor dye) {
    // Subtracting the box leaves a real hole from 40 to 60, through which the background shows.
    gilt(canvas, circle({50, 50}, 44) - box({40, 40, 20, 20}), dye);
    canvas.stroke(circle({50, 50}, 37), dim(dye, .45), 2);
    canvas.stroke(box({37, 37, 26, 26}), dim(dye, .45), 2);
    // The order is top, bottom, right, left. The cells are 18 wide, so a start at 41 centres them
    // on 50. Each character must be a single UTF-16 unit, because the string is indexed by unit.
    const QPointF places[] = {{41, 16}, {41, 66}, {66, 41}, {16, 41}};
    for (int i = 0; i < 4; ++i)
        canvas.fill(glyphsIn(QString("太平通宝")[i], {places[i], QSizeF(18, 18)}), dim(dye, .7));
}

// Scaled by .58, the copies cover 21 to 79, 0 to 58 and 42 to 100 across. The upper one is painted
// first and thus lies behind the other two.
void heap(Canvas& canvas, void (*draw)(Canvas&, QColor), QColor dye) {
    for (QPointF at : {QPointF(21, 8), {0, 36}, {42, 38}})
        canvas.at(at, 0, .58, [&] { draw(canvas, dye); });
}

void token(Canvas& canvas, QColor dye) {
    canvas.at({50, 50}, 14, 1, [&] {
        // No dye is passed here, so the rim stays gold and the dye reaches only the face inside
        // it.
        gilt(canvas, mirrored(path("M0 -47 L12 -38 Q26 -38 27 -24 L22 34 L0 47")));
        canvas.solid(mirrored(path("M0 -33 L19 -25 L16 29 L0 38")), dye, {.depth = 4, .strength = -.6, .line = .6});
        engrave(canvas, "令", {-15, -18, 30, 38}, lit(gold, .4));
        gem(canvas, {0, -37}, 3.4, jade);
    });
}

// The open chest paints its lid, the glow and the ingots before the body, whose front then hides
// their lower ends: an ingot scaled by .36 and set at 26 reaches down to about 56, while the body
// starts at 50. The closed one paints the lid after the body and overlaps it by 2.
void chest(Canvas& canvas, QColor dye, bool open) {
    if (open) {
        canvas.solid(path("M16 50 L10 18 Q50 4 90 18 L84 50 Z"), dim(dye, .5));
        canvas.wire(path("M16 50 L10 18 Q50 4 90 18 L84 50"), 3.5);
        canvas.glow({50, 44}, 42, lit(gold, .6));
        // The middle ingot comes last and sits 4 higher, so it lies over the other two.
        for (double x : {15, 49, 32})
            canvas.at({x, x == 32 ? 22. : 26.}, 0, .36, [&] { ingot(canvas, gold); });
    }
    canvas.solid(path("M11 50 L89 50 L85 88 L15 88 Z"), dim(dye, .15), {.depth = 6});
    if (!open)
        canvas.solid(path("M8 52 C6 28 16 20 28 20 L72 20 C84 20 94 28 92 52 Z"), dye, {.depth = 10});
    canvas.bothSides(50, [&] {
        // Closed, the straps run up over the lid; open, they stop at 52, where the bar from 49 to
        // 55 covers their ends.
        gilt(canvas, path(open ? "M22 52 L30 52 L31 88 L24 88 Z"
                               : "M28 19 L36 19 Q29 30 30 52 L31 88 L24 88 L22 52 Q21 28 28 19 Z"));
        gilt(canvas, path("M12 78 L22 90 L22 93 L11 93 Z"));
    });
    gilt(canvas, box({7, 49, 86, 6}, 2));
    gilt(canvas, mirrored(path("M50 42 Q64 42 62 56 Q60 66 50 71"), 50));
    gem(canvas, {50, 55}, 4.5, jade);
}

void scroll(Canvas& canvas, QColor dye) {
    canvas.at({50, 50}, -12, 1, [&] {
        canvas.solid(box({-32, -28, 64, 56}), dye, {.depth = 3});
        canvas.solid(box({-30, -21, 60, 42}), parchment, {.strength = .3, .line = .4});
        canvas.fill(glyphsIn("天地玄\n黄宇宙", {-23, -16, 46, 32}), umber);
        // The axis is 0 because the scroll is drawn round the origin. The dyed roll covers the
        // gold rod from -31 to 31 and leaves a knob of 8 at both ends.
        canvas.bothSides(0, [&] {
            gilt(canvas, box({31, -39, 7, 78}, 3));
            canvas.solid(box({28, -31, 13, 62}, 3), dye, {.depth = 5});
        });
    });
}

void book(Canvas& canvas, QColor dye) {
    canvas.at({50, 50}, 10, 1, [&] {
        // The pages end 5 further right and 5 lower than the cover painted over them, so they show
        // as a strip along these two edges.
        canvas.solid(box({-27, -36, 62, 78}, 3), parchment, {.depth = 2});
        canvas.solid(box({-33, -41, 63, 78}, 3), dye, {.depth = 5, .pattern = [](Canvas& on) {
                                                           scales(on, {-33, -41, 63, 78}, 10, fade(ink, .2));
                                                       }});
        canvas.stroke(path("M-24 -41 L-24 37 M-33 -28 L-24 -28 M-33 -11 L-24 -11 M-33 7 L-24 7 M-33 24 L-24 24"),
                      parchment, 1.3);
        canvas.solid(box({1, -34, 22, 48}), parchment, {.depth = 1, .line = .6});
        engrave(canvas, "兵\n法", {4, -31, 16, 42}, ink);
    });
}

void pill(Canvas& canvas, QColor dye) {
    canvas.glow({50, 44}, 46, fade(vivid(dye), .9));
    gem(canvas, {50, 44}, 27, dye);
    canvas.stroke(path("M32 52 C42 64 66 58 64 42 C62 32 48 34 50 43"), fade(lit(gold, .5), .8), 2.2);
    canvas.bothSides(50, [&] { canvas.at({33, 76}, 0, .5, [&] { cloud(canvas); }); });
    canvas.sparkle({74, 20}, 10);
}

void gourd(Canvas& canvas, QColor dye) {
    canvas.at({50, 52}, 16, 1, [&] {
        gilt(canvas, box({-6, -48, 12, 12}, 3), wood);
        canvas.solid(mirrored(path("M0 -39 C20 -39 22 -16 10 -9 C38 0 36 43 0 43")), dye, {.depth = 12, .strength = 1});
        // The band reaches 12 to either side and hides the waist, where the body narrows to 10.
        canvas.solid(box({-12, -12, 24, 6}, 3), lacquer);
        tassel(canvas, {-18, -10}, 30);
        engrave(canvas, "丹", {-11, 6, 24, 26}, lit(gold, .6));
    });
}

void jar(Canvas& canvas, QColor dye) {
    canvas.solid(mirrored(path("M50 24 L68 24 C96 40 88 74 70 93 L50 93"), 50), dye, {.depth = 14, .strength = 1});
    // The cloth is painted over the jar's mouth and hangs past the rim at 24.
    canvas.solid(mirrored(path("M50 7 Q70 6 70 20 L78 33 L62 29 L50 34"), 50), lacquer);
    canvas.wire(path("M31 22 Q50 27 69 22"), 2.4);
    canvas.solid(path("M50 39 L72 61 L50 83 L28 61 Z"), lacquer, {.depth = 2, .line = .6});
    engrave(canvas, "酒", {38, 49, 24, 24}, parchment);
}

void pouch(Canvas& canvas, QColor dye) {
    canvas.solid(mirrored(path("M50 14 Q60 4 72 12 L62 32 C98 52 96 92 50 92"), 50), dye,
                 {.depth = 12, .pattern = [](Canvas& on) {
                      scales(on, {8, 74, 84, 20}, 10, fade(gold, .6));
                  }});
    canvas.wire(path("M36 31 Q50 37 64 31 Q76 34 78 46"), 3);
    engrave(canvas, "福", {35, 43, 30, 28}, lit(gold, .3));
}

void key(Canvas& canvas, QColor dye) {
    canvas.at({50, 50}, 42, 1.1, [&] {
        gilt(canvas, path("M-4 -16 L4 -16 L4 24 L18 24 L18 31 L11 31 L11 36 L18 36 L18 44 L-4 44 Z"), dye);
        // The three circles are united first and so share one gradient; gilded one by one, they
        // would each run from light to dark.
        gilt(canvas, circle({-10, -26}, 11) + circle({10, -26}, 11) + circle({0, -37}, 11), dye);
        gem(canvas, {0, -29}, 6.5, lacquer);
    });
}

void seal(Canvas& canvas, QColor dye) {
    canvas.solid(path("M14 54 L26 42 L74 42 L86 54 Z"), lit(dye, .3), {.depth = 2});
    canvas.bothSides(50, [&] { canvas.at({34, 38}, 0, .34, [&] { cloud(canvas); }); });
    canvas.solid(mirrored(path("M50 8 C72 8 68 28 59 34 L64 48 L50 48"), 50), dye, {.depth = 6, .strength = 1});
    gem(canvas, {50, 22}, 5, lacquer);
    canvas.solid(box({13, 53, 74, 36}, 3), dye, {.depth = 5});
    fret(canvas, {20, 64, 62, 14}, fade(gold, .95));
}

void pendant(Canvas& canvas, QColor dye) {
    // The string goes behind the ring and shows through its hole from 32 to 50. It ends just below
    // the ring, where the tassel hangs.
    canvas.stroke(line({50, 3}, {50, 72}), lacquer, 3);
    tassel(canvas, {50, 70}, 27);
    canvas.solid(circle({50, 41}, 30) - circle({50, 41}, 9), lit(dye, .25), {.depth = 6, .strength = 1});
    for (int i = 0; i < 10; ++i)
        canvas.stroke(circle(QPointF(50, 41) + polar(20, i * 36), 2.8), fade(dim(dye, .4), .8), 1.2);
}

void ore(Canvas& canvas, QColor dye) {
    // The nearly upright, full-sized crystal comes last and stands before the leaning ones. All
    // three turn about their foot at 50, 86, which the rock painted afterwards hides.
    for (const auto& [angle, size] : {std::pair{-34., .72}, {32., .8}, {-2., 1.}})
        canvas.at({50, 86}, angle, size, [&] {
            canvas.solid(path("M-10 0 L-17 -56 L0 -80 L17 -56 L10 0 Z"),
                         vertical(-80, 0, {lit(dye, .6), dye, dim(dye, .4)}), {.depth = 2});
            canvas.fill(path("M0 -80 L17 -56 L10 0 L2 0 L4 -54 Z"), fade(ink, .3));
        });
    canvas.solid(path("M20 92 L28 78 L46 82 L60 76 L76 80 L82 92 Z"), iron);
    canvas.sparkle({42, 26}, 11);
}

void armour(Canvas& canvas, QColor dye) {
    const Relief scaled{.depth = 9, .pattern = [](Canvas& on) { scales(on, {0, 10, 100, 90}, 7, fade(ink, .55)); }};
    canvas.solid(mirrored(path("M50 62 L70 62 L80 90 Q64 96 53 93 L50 74"), 50), dye, scaled);
    canvas.solid(mirrored(path("M50 22 Q60 22 62 11 L76 16 Q78 44 68 66 L50 66"), 50), dye, scaled);
    canvas.bothSides(50, [&] {
        canvas.solid(path("M68 14 C86 10 96 26 96 44 L76 46 Q76 28 68 14 Z"), dye, scaled);
        canvas.wire(path("M96 44 L76 46 Q76 28 68 14 M50 23 Q60 23 62 11"), 2.6);
    });
    // The belt hides the joint, where the chest ends at 66 over a skirt that starts at 62.
    canvas.solid(box({29, 60, 42, 9}, 3), lacquer);
    gilt(canvas, circle({50, 42}, 11));
    gem(canvas, {50, 42}, 5, lacquer);
}

void robe(Canvas& canvas, QColor dye) {
    canvas.solid(mirrored(path("M50 12 L62 10 Q84 18 96 40 L92 66 Q78 62 70 42 L76 92 L50 95"), 50), dye,
                 {.depth = 9, .pattern = [](Canvas& on) {
                      scales(on, {20, 76, 60, 20}, 9, fade(gold, .7));
                  }});
    // This is not mirrored, so that one lapel crosses over and runs down to the hem. The sash
    // painted next covers its bend at 48.
    canvas.wire(path("M39 11 L50 30 M61 11 L42 48 L42 93"), 4, parchment);
    gilt(canvas, box({30, 47, 40, 8}, 2));
}

void helmet(Canvas& canvas, QColor dye) {
    canvas.solid(path("M50 22 C44 2 72 0 88 22 C76 16 76 24 80 34 C68 22 60 18 50 22 Z"), lacquer);
    canvas.solid(mirrored(path("M50 50 L78 50 Q82 74 92 86 Q76 96 66 88 L64 62 L50 62"), 50), dim(dye, .2),
                 {.pattern = [](Canvas& on) {
                     scales(on, {0, 50, 100, 50}, 7, fade(ink, .55));
                 }});
    canvas.solid(mirrored(path("M50 20 C70 22 80 38 79 58 L50 58"), 50), dye, {.depth = 12, .strength = 1});
    gilt(canvas, mirrored(path("M50 36 L58 50 Q76 50 90 36 Q88 60 64 62 L50 68"), 50));
    gem(canvas, {50, 55}, 4.5, lacquer);
}

void shield(Canvas& canvas, QColor dye) {
    const Path shape = mirrored(path("M50 6 Q68 18 88 16 C90 60 76 82 50 95"), 50);
    canvas.solid(shape, dye, {.depth = 14});
    canvas.wire(shape, 5);
    gilt(canvas, star({50, 48}, 24, 14, 8));
    gem(canvas, {50, 48}, 8, lacquer);
}

void flag(Canvas& canvas, QColor dye) {
    // The folds come from the gradient, whose colours alternate between dark and light from the
    // staff to the tip.
    canvas.solid(path("M22 16 C44 6 62 26 92 14 L82 30 L94 40 L82 50 L90 66 C62 76 44 56 22 66 Z"),
                 horizontal(22, 94, {dim(dye, .2), lit(dye, .2), dim(dye, .25), dye}), {.depth = 4});
    engrave(canvas, "帅", {36, 24, 34, 34}, lit(gold, .4));
    gilt(canvas, box({17, 12, 5, 84}, 2), wood);
    gilt(canvas, path("M19.5 2 L25 13 L19.5 17 L14 13 Z"));
}

void drum(Canvas& canvas, QColor dye) {
    canvas.solid(path("M16 36 C6 56 10 70 20 82 Q50 98 80 82 C90 70 94 56 84 36 Z"), dye, {.depth = 12});
    canvas.solid(oval({50, 36}, 35, 15), parchment, {.strength = .4});
    // Seven studs at 22.5 to 157.5 degrees make the lower half of an ellipse, because y grows
    // downwards. The fourth sits at 50, 58, below the skin's edge at 51.
    for (int i = 1; i < 8; ++i)
        gem(canvas, {50 + polar(37, i * 22.5).x(), 42 + polar(16, i * 22.5).y()}, 2, gold);
    canvas.bothSides(50, [&] { canvas.wire(line({14, 7}, {44, 32}), 4, wood); });
    canvas.wire(circle({50, 74}, 7), 2.5);
}

void furnace(Canvas& canvas, QColor dye) {
    // The flame is painted before the body and the rim, which from 40 to 48 covers its foot at 44.
    canvas.solid(path("M30 44 C20 26 38 24 36 10 C46 16 48 12 52 3 C58 18 80 24 70 44 Z"),
                 vertical(3, 44, {flame, gold}), {.line = .6});
    canvas.bothSides(50, [&] {
        gilt(canvas, path("M24 70 L36 76 L28 95 L20 95 Z"), dye);
        canvas.wire(path("M20 44 L12 28 L22 26 L26 42"), 4, dye);
    });
    canvas.solid(path("M16 44 L84 44 C90 92 10 92 16 44 Z"), dye, {.depth = 10});
    gilt(canvas, box({11, 40, 78, 8}, 3), dye);
    fret(canvas, {25, 55, 54, 10}, dim(dye, .6));
}

void soul(Canvas& canvas, QColor dye) {
    // The blank at the end of the first literal is needed: the two are joined as they stand, and
    // without it 42 and 80 would be read as 4280.
    const Path wisp = path("M50 94 C14 92 12 56 30 36 C32 46 36 48 38 48 C34 28 46 14 60 4 C56 24 72 28 74 44 C78 42 "
                           "80 38 80 32 C94 60 84 92 50 94 Z");
    canvas.solid(wisp, radial({50, 70}, 60, {ivory, vivid(dye), dye}), {.strength = .4});
    engrave(canvas, "魂", {33, 52, 36, 34}, dim(dye, .5));
}

void taiji(Canvas& canvas, QColor dye) {
    canvas.solid(circle({50, 50}, 44), lit(dye, .5),
                 {.depth = 5, .pattern = [](Canvas& on) {
                      // The two circles have half the radius of the disc and touch in its middle.
                      // Adding the lower one to the right half and cutting out the upper gives the
                      // winding border. The dots painted afterwards take the opposite shade.
                      on.fill(box({50, 0, 50, 100}) + circle({50, 72}, 22) - circle({50, 28}, 22), dim(umber, .4));
                  }});
    canvas.fill(circle({50, 28}, 6), ink);
    canvas.fill(circle({50, 72}, 6), lit(dye, .5));
}

void bun(Canvas& canvas, QColor dye) {
    canvas.solid(oval({50, 76}, 46, 14), teal, {.depth = 4});
    canvas.solid(mirrored(path("M50 20 L57 18 L59 26 C92 38 96 80 50 80"), 50), dye, {.depth = 14, .strength = .6});
    canvas.bothSides(50,
                     [&] { canvas.stroke(path("M56 27 Q70 34 75 48 M52 28 Q59 38 59 50"), fade(bronze, .7), 1.6); });
    canvas.fill(oval({50, 23}, 3.5, 2), lacquer);
}

void mirror(Canvas& canvas, QColor dye) {
    tassel(canvas, {50, 76}, 23);
    gilt(canvas, star({50, 44}, 43, 34, 8));
    canvas.solid(circle({50, 44}, 28), linear({30, 20}, {70, 70}, {ivory, dye, lit(dye, .7), dim(dye, .3)}),
                 {.depth = 3, .strength = -.6});
    canvas.sparkle({39, 32}, 13);
}

void horn(Canvas& canvas, QColor dye) {
    const Path course = path("M8 44 C20 90 70 84 78 26");
    canvas.solid(tapered(course, 6, 20, 36), dye, {.depth = 8});
    // The rings stand across the course and grow with the horn: at .8 one reaches 15 to either
    // side, where the horn itself measures about 14.7. Both the stroke and pointAtPercent go by
    // length along the course, so their positions agree.
    for (double along : {.12, .45, .8}) {
        const QPointF across = polar(3 + 15 * along, 90 - course.angleAtPercent(along));
        canvas.wire(line(course.pointAtPercent(along) - across, course.pointAtPercent(along) + across), 4);
    }
    canvas.at({78, 26}, 8, 1, [&] {
        gilt(canvas, oval({}, 19, 8));
        canvas.fill(oval({}, 15, 5), ink);
    });
    tassel(canvas, {62, 74}, 23);
}

void padlock(Canvas& canvas, QColor dye) {
    // The shackle ends at 48, and the body, from 42 down, is painted over its ends.
    canvas.wire(path("M30 48 C24 0 76 0 70 48"), 9, steel);
    gilt(canvas, box({16, 42, 68, 50}, 10), dye);
    canvas.fill(circle({50, 61}, 7) + path("M47 62 L53 62 L55 80 L45 80 Z"), ink);
}

// The dye has no name because the head is drawn from the figure alone; the parameter is there to
// fit the table.
void demon(Canvas& canvas, QColor) {
    const Figure figure = figureOf("蚩尤");
    canvas.at({49, 57}, 0, .54, [&] { drawHead(canvas, figure); });
}

void arm(Canvas& canvas, Weapon weapon, QColor dye) {
    const bool pole = isPoleArm(weapon), small = weapon == Weapon::Fan || weapon == Weapon::Scroll;
    // The height that counts as the middle in the weapon's own coordinates. The translation brings
    // it to the origin, and so to the centre of the square: a pole arm's point at 10, -140 goes to
    // 10, 0, is widened to 13.5, 0 and shrunk to about 6.2, 0 before it is turned and placed.
    const double middle = pole ? -140 : weapon == Weapon::Bow ? 0 : small ? -40 : -66;
    canvas.at({50, 50}, small ? 18 : 42,
              small                   ? .62
              : weapon == Weapon::Bow ? .38
                                      : .46,
              [&] {
                  canvas->scale(small ? 1 : 1.35, 1); // slender blades vanish at the size of an icon
                  canvas->translate(0, -middle);
                  drawWeapon(canvas, weapon, dye, -24);
              });
}

// This relies on arm centring the blade on 50, 50: the mirror image about 50 then crosses it in
// the middle.
void crossedSwords(Canvas& canvas, QColor dye) {
    canvas.bothSides(50, [&] { arm(canvas, Weapon::Sword, dye); });
}

// `colour` stands in when the caller's dye is invalid, so `draw` need not check for that.
struct Thing {
    QColor colour;
    std::function<void(Canvas&, QColor)> draw;
};

// Only the pointer is captured, so the data must outlive the table, as string literals do. It is
// parsed at each drawing, and a mistake in it throws then, not when the table is built.
Thing sign(QColor colour, const char* data) {
    return {colour, [data](Canvas& canvas, QColor dye) { gilt(canvas, path(data), dye); }};
}

Thing weapon(Weapon kind) {
    return {lacquer, [kind](Canvas& canvas, QColor dye) { arm(canvas, kind, dye); }};
}

// Built at the first call and kept. Names must match exactly, upper and lower case included, and a
// repeated name would be dropped, since the map keeps the first. The weapon Scroll goes by "slips"
// because "scroll" is the item.
const std::map<QString, Thing>& things() {
    static const std::map<QString, Thing> all{
        {"ingot", {gold, ingot}},
        {"ingots", {gold, [](Canvas& canvas, QColor dye) { heap(canvas, ingot, dye); }}},
        {"coin", {mix(gold, amber, .5), coin}},
        {"coins", {mix(gold, amber, .5), [](Canvas& canvas, QColor dye) { heap(canvas, coin, dye); }}},
        {"chest", {lacquer, [](Canvas& canvas, QColor dye) { chest(canvas, dye, false); }}},
        {"open chest", {lacquer, [](Canvas& canvas, QColor dye) { chest(canvas, dye, true); }}},
        {"star",
         {0xffc832,
          [](Canvas& canvas, QColor dye) {
              canvas.solid(star({50, 54}, 47, 23), dye, {.depth = 10, .strength = 1, .line = 2});
          }}},
        {"taiji", {gold, taiji}},
        {"bun", {ivory, bun}},
        {"mirror", {teal, mirror}},
        {"horn", {parchment, horn}},
        {"lock", {gold, padlock}},
        {"demon", {lacquer, demon}},
        {"token", {lacquer, token}},
        {"scroll", {lacquer, scroll}},
        {"book", {azure, book}},
        {"pill", {flame, pill}},
        {"gourd", {amber, gourd}},
        {"jar", {wood, jar}},
        {"pouch", {lacquer, pouch}},
        {"key", {gold, key}},
        {"seal", {jade, seal}},
        {"pendant", {jade, pendant}},
        {"ore", {azure, ore}},
        {"armour", {steel, armour}},
        {"robe", {azure, robe}},
        {"helmet", {steel, helmet}},
        {"shield", {azure, shield}},
        {"flag", {lacquer, flag}},
        {"drum", {lacquer, drum}},
        {"furnace", {bronze, furnace}},
        {"soul", {violet, soul}},
        {"swords", {lacquer, crossedSwords}},
        {"spear", weapon(Weapon::Spear)},
        {"serpent", weapon(Weapon::Serpent)},
        {"glaive", weapon(Weapon::Glaive)},
        {"halberd", weapon(Weapon::Halberd)},
        {"axe", weapon(Weapon::Axe)},
        {"mace", weapon(Weapon::Mace)},
        {"staff", weapon(Weapon::Staff)},
        {"sword", weapon(Weapon::Sword)},
        {"sabre", weapon(Weapon::Sabre)},
        {"bow", weapon(Weapon::Bow)},
        {"fan", weapon(Weapon::Fan)},
        {"slips", weapon(Weapon::Scroll)},
        {"tick", sign(jade, "M6 54 L20 42 L38 62 Q60 28 88 10 L95 20 Q62 50 42 90 Z")},
        {"cross", sign(gold, "M8 22 L22 8 L50 37 L78 8 L92 22 L63 50 L92 78 L78 92 L50 63 L22 92 L8 78 L37 50 Z")},
        {"plus", sign(gold, "M39 8 L61 8 L60 40 L92 39 L92 61 L60 60 L61 92 L39 92 L40 60 L8 61 L8 39 L40 40 Z")},
        {"minus", sign(gold, "M8 39 L92 39 L92 61 L8 61 Z")},
        {"back", sign(gold, "M6 38 L40 8 L40 27 C106 24 108 94 36 90 C80 78 76 48 40 50 L40 68 Z")},
    };
    return all;
}

} // namespace

// The lookup comes before any painting, so an unknown name leaves the canvas untouched.
bool drawThing(Canvas& canvas, const QString& name, QColor dye) {
    const auto found = things().find(name);
    if (found == things().end())
        return false;
    found->second.draw(canvas, dye.isValid() ? dye : found->second.colour);
    return true;
}

} // namespace art
