/*
 * Draws a figure's weapon around the hand that holds it: the grip is the origin and up is negative
 * y. Pole arms share one shaft, tuft and collar, and `poleHead` adds the part that differs; the
 * other weapons have their own branch in `drawWeapon`. `blade` and `fitting` give steel and metal
 * parts a common look. Parts go down from back to front, so collars, guards and bosses come late
 * to hide the joints.
 */
#include "kit/Arms.h"

#include "kit/Ornaments.h"

namespace art {
namespace {

// The gradient runs from corner to corner of the shape's own bounds, so blades of different sizes
// get the same sheen. `ridge` is a path in text form, drawn as a thin line on top.
void blade(Canvas& canvas, const Path& shape, const char* ridge) {
    const QRectF bounds = shape.boundingRect();
    canvas.solid(shape, linear(bounds.topLeft(), bounds.bottomRight(), {ivory, steel, lit(steel, .6), dim(steel, .4)}),
                 {.depth = 4});
    canvas.stroke(path(ridge), fade(iron, .7), 1.4);
}

// Shading is taken from the shape's own top and bottom, so move a shape before passing it in, not
// afterwards.
void fitting(Canvas& canvas, const Path& shape) {
    canvas.solid(shape, metal(shape.boundingRect().top(), shape.boundingRect().bottom()), {.depth = 2.5, .line = 1});
}

// Here the origin is the top of the shaft, not the grip, and heads rise from it into negative y.
void poleHead(Canvas& canvas, Weapon weapon, QColor accent) {
    switch (weapon) {
    case Weapon::Serpent:
        blade(canvas,
              path("M-6 0 C-20 -16 2 -26 -9 -42 C-18 -58 2 -64 -4 -80 L-9 -100 L2 -88 L12 -100 L8 -78 C16 -62 0 -58 8 "
                   "-44 C20 -26 -2 -18 6 0 Z"),
              "M0 -2 C-10 -18 10 -26 0 -43 C-9 -58 9 -62 2 -82");
        break;
    case Weapon::Glaive:
        blade(canvas, path("M-7 6 L-8 -26 L-22 -36 L-9 -44 C-8 -66 -12 -86 -24 -106 C22 -88 40 -40 18 6 Z"),
              "M10 0 C26 -40 14 -74 -14 -96");
        canvas.stroke(path("M1 0 C12 -14 -4 -24 6 -36 C12 -46 0 -52 2 -62"), accent, 3.5);
        fitting(canvas, path("M-11 -2 L2 4 L22 -4 L16 14 L-7 18 Z"));
        break;
    case Weapon::Halberd:
        // The braces and the crescent are described for one side only and repeated about the
        // shaft. The central point follows and covers the braces' inner ends.
        canvas.bothSides(0, [&] {
            fitting(canvas, box({0, -34, 22, 5}) + box({0, -14, 22, 5}));
            blade(canvas, path("M38 -60 C10 -44 10 0 38 16 C26 -6 26 -38 38 -60 Z"), "M28 -46 C18 -30 18 -12 28 2");
        });
        blade(canvas, mirrored(path("M0 -104 L10 -62 L4 -48 L4 2 L0 2")), "M0 -98 L0 0");
        break;
    case Weapon::Axe:
        // The top spike goes first, so the axe blade and its gem lie over its lower part.
        blade(canvas, mirrored(path("M0 -92 L7 -64 L4 0 L0 0")), "M0 -86 L0 -60");
        blade(canvas, path("M-22 -38 L4 -50 Q22 -52 30 -76 C58 -52 58 -12 30 12 Q22 -18 4 -22 Z"),
              "M33 -62 C48 -44 48 -18 33 -2");
        gem(canvas, {2, -36}, 7, accent);
        break;
    case Weapon::Mace:
        // The spikes are a ten-pointed star mostly hidden by the round head, which leaves only the
        // tips visible.
        canvas.solid(star({0, -38}, 40, 25, 10), steel, {.depth = 4});
        canvas.solid(oval({0, -36}, 27, 31), metal(-70, 0, bronze));
        canvas.stroke(oval({0, -36}, 11, 30), dim(bronze, .6), 1.6);
        break;
    case Weapon::Staff:
        canvas.glow({0, -44}, 50, fade(vivid(accent), .8));
        // An open hook curls around the gem, which floats at its centre; the glow is behind both.
        canvas.wire(path("M0 2 C-36 -20 -32 -72 2 -74 C30 -72 34 -40 18 -28"), 7);
        gem(canvas, {0, -44}, 13, vivid(accent));
        break;
    // Only the spear arrives here, because the caller admits no weapon but pole arms and the
    // others have their own case.
    default:
        blade(canvas, mirrored(path("M0 -92 C6 -66 15 -42 12 -28 L4 -12 L8 -4 L0 2")), "M0 -86 L0 -4");
    }
}

} // namespace

// Relies on the order of the enum: Spear to Staff must stay together, with None before them and
// the hand weapons after. A new pole arm has to be added inside that run.
bool isPoleArm(Weapon weapon) {
    return weapon >= Weapon::Spear && weapon <= Weapon::Staff;
}

// `Weapon::None` matches no branch and draws nothing. `butt` matters to pole arms only.
void drawWeapon(Canvas& canvas, Weapon weapon, QColor accent, double butt) {
    if (isPoleArm(weapon)) {
        // The shaft goes from 150 above the grip to `butt` below it; with the default 190 it is
        // 340 long.
        canvas.solid(box({-4, -150, 8, 150 + butt}, 3), mix(wine, accent, .25), {.depth = 3});
        // The metal foot spans -16 to 12 before the shift. With `butt` 190 it covers 166 to 194,
        // so its tip shows 4 below the shaft.
        fitting(canvas, mirrored(path("M0 -16 L6 -16 L5 -4 L0 12")).translated(0, butt - 8));
        // Moves the origin to the shaft's top. The glaive's tip at -106 thus ends up 256 above the
        // grip. The tuft goes behind the head and the collar over both.
        canvas.at({0, -150}, 0, 1, [&] {
            canvas.solid(path("M-4 8 C-16 14 -20 34 -32 44 L-18 42 L-20 54 L-8 44 L-2 54 C10 38 14 20 4 8 Z"), lacquer);
            poleHead(canvas, weapon, accent);
            fitting(canvas, box({-7, 2, 14, 10}, 4));
        });
    } else if (weapon == Weapon::Sword || weapon == Weapon::Sabre) {
        if (weapon == Weapon::Sword)
            blade(canvas, mirrored(path("M0 -196 L9 -174 L10 -20 L0 -20")), "M0 -190 L0 -24");
        else
            blade(canvas, path("M-8 -20 C-6 -80 -8 -130 -22 -160 L-14 -164 L-20 -190 C26 -160 24 -90 10 -20 Z"),
                  "M3 -24 C12 -90 12 -140 -10 -174");
        // The tassel is drawn before the grip and the pommel, which hide where it is tied. The
        // guard later covers the foot of the blade at -20.
        tassel(canvas, {0, 30}, 36, accent);
        canvas.solid(box({-5, -18, 10, 44}, 3), wine);
        fitting(canvas, mirrored(path("M0 -36 L9 -27 L25 -32 Q22 -14 0 -13")));
        fitting(canvas, circle({0, 27}, 7));
        gem(canvas, {0, -22}, 4, accent);
    } else if (weapon == Weapon::Bow) {
        canvas.stroke(line({-34, -128}, {-34, 128}), parchment, 1.5);
        // The two limbs are the same curve with y reversed, so a change to one needs the same
        // change in the other. They meet at the grip, where the last fitting hides the joint.
        for (const char* limb :
             {"M0 0 C22 -50 -2 -92 -28 -116 Q-38 -130 -24 -146", "M0 0 C22 50 -2 92 -28 116 Q-38 130 -24 146"}) {
            canvas.solid(tapered(path(limb), 12, 13, 4), mix(wood, accent, .4), {.depth = 3});
            fitting(canvas, circle(path(limb).pointAtPercent(.55), 7));
        }
        fitting(canvas, box({-7, -20, 15, 40}, 5));
    } else if (weapon == Weapon::Fan) {
        // The outer feathers come first and the middle one last, so the fan overlaps towards its
        // centre. Feathers shrink as they lean: at 42 degrees the scale is about .75, at 0 it is
        // 1.
        for (double angle : {-42, 42, -28, 28, -14, 14, 0})
            canvas.at({0, -18}, angle, 1 - std::abs(angle) / 170, [&] {
                canvas.solid(mirrored(path("M0 -100 C18 -84 14 -40 0 0")),
                             vertical(-100, 0, {mix(iron, accent, .4), ivory, ivory, parchment}),
                             {.strength = .4, .line = .8});
                canvas.stroke(line({0, -90}, {}), fade(bronze, .6), 1);
            });
        canvas.solid(box({-4, -18, 8, 46}, 3), wood);
        // The boss covers the point at -18 where all the feathers pivot.
        fitting(canvas, oval({0, -24}, 15, 12));
        gem(canvas, {0, -24}, 5, accent);
    } else if (weapon == Weapon::Scroll) {
        // Slips step by 9 and are 8.5 wide, which leaves a thin gap. Each sits 1 lower than the
        // last, and the binding cords drop 6 over 54 to keep the same slope.
        for (int slip = 0; slip < 6; ++slip)
            canvas.solid(box({-14.0 + slip * 9, -74.0 + slip, 8.5, 88}, 2), mix(gold, wood, .3 + slip % 2 * .15),
                         {.line = .8});
        canvas.stroke(path("M-14 -56 L40 -50 M-14 -8 L40 -2"), wine, 2);
    }
}

} // namespace art
