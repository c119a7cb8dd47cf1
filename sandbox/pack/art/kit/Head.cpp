/*
 * Draws a head in two passes so that the body can be painted between them: drawBehindHead() puts
 * down plumes, ribbons and back hair, and drawHead() the face, headgear and beard. Both expect the
 * canvas to be moved to the head's origin, with the crown at negative y. The head is turned to the
 * right, so the middle of the face lies near x 6 and the two eyes differ. The choice of hat steers
 * both passes, and a hat may have parts in each, so a change to one often needs a look at the
 * other.
 */
#include "kit/Head.h"

#include "kit/Ornaments.h"

namespace art {
namespace {

constexpr QColor lash{0x22, 0x10, 0x0e};

// The garb alone decides this; it changes the eyes, brows, mouth, face, hairline and back hair.
bool isLady(const Figure& figure) {
    return figure.garb == Garb::Gown;
}

// These hats replace the hair: hat() skips the hairline for them and drawBehindHead() leaves after
// the plume and neck guard. Cap is not among them, although it uses the colour of the plates, so
// hair shows below it.
bool isHelmet(Hat hat) {
    return hat == Hat::Helmet || hat == Hat::Winged || hat == Hat::Horned;
}

// The gradient is fitted to the shape's own height and runs 12 units past its lower edge, so a
// shape from -98 to -66 is coloured over -98 to -54.
void gilt(Canvas& canvas, const Path& shape) {
    canvas.solid(shape, metal(shape.boundingRect().top(), shape.boundingRect().bottom() + 12),
                 {.depth = 2.5, .line = .9});
}

/// Hair, plumes and beards: a body with strands that fan out from `root`.
void locks(Canvas& canvas, const Path& shape, QColor colour, QPointF root) {
    canvas.solid(shape, colour, {.strength = .55, .line = 1, .pattern = [&](Canvas& on) {
                                     const QPolygonF tips = pointsAlong(shape, 27);
                                     // Reads points 0 to 25 without checking the size, so the
                                     // number asked for above must stay at least as large as this
                                     // count.
                                     for (int i = 0; i < 26; ++i) {
                                         const QPointF tip = tips[i];
                                         Path strand(root);
                                         // The control point is the midpoint pushed outwards by a
                                         // quarter of the sideways distance, so strands far from
                                         // the root curve more. From (0, 0) to (40, 20) it is (30,
                                         // 7).
                                         strand.quadTo((root + tip) / 2 + QPointF((tip.x() - root.x()) * .25, -3), tip);
                                         // Dark and light strands alternate to show on any hair
                                         // colour.
                                         on.fill(tapered(strand, 0, 1.3, .3), i % 2 ? fade(ink, .3) : fade(ivory, .17));
                                     }
                                 }});
}

/// The eye's outer corner points to +x.
void eye(Canvas& canvas, const Figure& figure) {
    const bool lady = isLady(figure), fierce = figure.temper == Temper::Fierce;
    // A lady's lid is chosen before the temper is looked at, so a fierce temper does not change
    // it.
    const Path lid = path(lady     ? "M-9 3 C-6 -7 6 -8 12 -2"
                          : fierce ? "M-9 3 C-4 -2 4 -7 11 -5"
                                   : "M-9 2 C-4 -4 5 -5 12 -3");
    // Continues the upper lid back along the lower one, which closes the eye's outline with the
    // lid as its exact top.
    Path white = lid;
    white.cubicTo(9, lady || fierce ? 6 : 3.5, -3, lady || fierce ? 7 : 4.5, -9, 2.5);
    canvas.fill(oval({1, -2}, 13, 8), radial({1, -3}, 13, {fade(lady ? rose : wine, .35), fade(wine, 0)}));
    canvas.fill(white, figure.demon ? QColor(0xffd040) : ivory);
    // One eye is drawn mirrored, which shows as a negative m11. There -0.6 lands 0.6 to the right
    // on the picture, and in the other eye 2.6 also points right, so both look the same way.
    const double gaze = canvas->transform().m11() > 0 ? 2.6 : -.6;
    // Intersecting with the white lets the lids cut off the iris instead of leaving a full disc on
    // the skin.
    canvas.fill(circle({gaze, -.4}, lady ? 5.2 : fierce ? 3.5 : 4.1) & white, figure.demon ? flame : QColor(0x4a2814));
    canvas.fill(circle({gaze, -.6}, lady ? 3 : 2.1), lash);
    canvas.fill(circle({gaze - 1.2, -1.6}, lady ? 1.4 : .9), Qt::white);
    canvas.stroke(white, fade(lash, .55), .7);
    // The lid is filled after the iris and pupil so that its dark line runs unbroken over them.
    canvas.fill(tapered(lid, 1, 2.6, lady ? 2.6 : 1.6), lash);
    if (lady)
        canvas.fill(path("M10 -5 L16 -6 L11 0 Z"), lash);
}

// Shares the eye's frame, with the outer end at +x, so one shape serves both sides. The slope
// carries the temper: a fierce brow climbs from -3 to -19, a calm one from -9 to -11. The initial
// shape remains for a stern face.
void brow(Canvas& canvas, const Figure& figure) {
    Path shape = tapered(path("M-10 -7 Q2 -14 16 -15"), 4, 5.5, .5);
    if (isLady(figure))
        shape = tapered(path("M-8 -12 Q4 -18 15 -12"), 1.4, 2.2, .3);
    else if (figure.temper == Temper::Fierce)
        shape = tapered(path("M-11 -3 Q2 -11 17 -19"), 4.5, 8, 2);
    else if (figure.temper == Temper::Calm)
        shape = tapered(path("M-10 -9 Q4 -15 16 -11"), 3, 3.6, .4);
    canvas.stroke(shape, fade(lash, .6), .8);
    canvas.fill(shape, figure.hair);
}

// Called from beard(), between the beard and the moustache, and not from face().
void mouth(Canvas& canvas, const Figure& figure) {
    if (isLady(figure)) {
        canvas.fill(path("M0 29 Q4 25 7 27 Q10 25 14 28 Q8 37 0 29 Z"), QColor(0xd0343c));
        canvas.stroke(path("M0 29 Q7 31 14 28"), wine, .8);
    } else if (figure.temper == Temper::Fierce) {
        const Path open = path("M-4 32 Q8 26 19 30 Q18 40 8 40 Q-2 40 -4 32 Z");
        canvas.fill(open, wine);
        // The teeth are the part of the open mouth above y 33.5, so they follow the lip without a
        // path of their own.
        canvas.fill(open & box({-5, 26, 26, 7.5}), ivory);
        canvas.stroke(open, lash, 1.2);
        // Fangs belong to the open mouth, so a demon needs a fierce temper to show them.
        if (figure.demon)
            canvas.solid(path("M-4 38 L-6 22 L2 38 Z M14 38 L21 21 L20 36 Z"), ivory, {.line = .6});
    } else {
        canvas.fill(
            tapered(path(figure.temper == Temper::Calm ? "M-2 30 Q8 34 17 29" : "M-2 32 Q8 29 17 31"), .8, 2, .8),
            dim(wine, .2));
        canvas.fill(oval({8, 36}, 5, 1.3), fade(wine, .25));
    }
}

// Layers the beard's body, then the mouth, then the moustache. A figure without a beard still
// needs this call, because it is what draws the mouth. Beard::Moustache matches none of the bodies
// and gets the last step alone.
void beard(Canvas& canvas, const Figure& figure) {
    if (figure.beard == Beard::Bushy)
        locks(canvas,
              path("M-35 2 L-45 14 L-39 20 L-48 34 L-36 37 L-39 53 L-25 50 L-22 67 L-9 60 L2 76 L12 61 L26 68 L28 52 "
                   "L42 53 L38 37 "
                   "L48 30 L40 20 L44 10 L37 4 Q34 24 24 28 Q22 43 8 43 Q-6 43 -10 28 Q-28 26 -35 2 Z"),
              figure.hair, {7, 30});
    else if (figure.beard == Beard::Long)
        locks(canvas,
              path("M-34 8 C-34 40 -24 56 -18 84 Q-14 112 -2 138 Q2 128 6 124 L10 132 C26 100 34 56 37 12 Q32 32 22 36 "
                   "Q8 44 -8 36 Q-26 32 -34 8 Z"),
              figure.hair, {7, 30});
    else if (figure.beard == Beard::Goatee)
        locks(canvas, path("M-3 42 Q8 38 18 41 Q19 62 5 80 Q4 60 -3 42 Z"), figure.hair, {8, 40});
    mouth(canvas, figure);
    if (figure.beard == Beard::None)
        return;
    const bool drooping = figure.beard == Beard::Long || figure.beard == Beard::Goatee;
    // Mirrored about x 8, below the nose, and not about the middle of the skull, because the head
    // is turned.
    canvas.bothSides(8, [&] {
        const Path side = tapered(path(drooping ? "M9 25 Q25 24 25 48" : "M9 25 Q22 31 31 23"), 3.5,
                                  figure.beard == Beard::Goatee ? 3.5 : 6, .3);
        canvas.stroke(side, fade(lash, .7), 1);
        canvas.fill(side, figure.hair);
    });
}

void face(Canvas& canvas, const Figure& figure) {
    // A clean-shaven figure of build 1 or less shares the narrow jaw with ladies; a beard or a
    // greater build selects the broad one.
    const bool slender = isLady(figure) || (figure.beard == Beard::None && figure.build <= 1);
    // Mixed from the skin itself, so the shadows suit light and dark skins alike.
    const QColor shade = mix(figure.skin, wine, .45);
    // A single ear, since the other is turned away. It comes before the face, which covers its
    // inner edge.
    canvas.solid(oval({-37, 6}, 7, 11), figure.skin, {.line = .9});
    canvas.solid(
        path(slender ? "M-36 -20 C-38 -56 38 -56 38 -20 C40 12 30 34 12 46 Q6 49 -2 46 C-26 36 -36 18 -36 -20 Z"
                     : "M-37 -20 C-38 -56 38 -56 39 -20 C41 6 40 26 27 42 Q8 55 -12 46 C-32 36 -38 18 -37 -20 Z"),
        figure.skin, {.depth = 11, .strength = .3, .line = 1, .pattern = [&](Canvas& on) {
                          // The shadow under the hair fades out between y -30 and -4, just above
                          // the eyes.
                          on.fill(box({-40, -50, 80, 110}), vertical(-30, -4, {fade(shade, .7), fade(shade, 0)}));
                          on.fill(path("M-40 -30 L-28 -30 Q-32 20 -4 50 L-40 50 Z"), fade(shade, .3));
                          for (double x : {-16, 29})
                              on.glow({x, 17}, 14, fade(QColor(0xe8504c), isLady(figure) ? .4 : .16));
                      }});
    canvas.at({-11, 1}, 0, 1, [&] {
        // The flip turns the eye's outer corner to the left. It is also what eye() detects to aim
        // the gaze.
        canvas->scale(-1, 1);
        eye(canvas, figure);
        brow(canvas, figure);
    });
    canvas.at({23, 1}, 0, 1, [&] {
        // The far eye is a little narrower, as seen on a head turned away from it.
        canvas->scale(.88, 1);
        eye(canvas, figure);
        brow(canvas, figure);
    });
    if (isLady(figure)) {
        canvas.stroke(path("M10 14 L12 19 L8 20"), fade(shade, .9), 1.2);
        canvas.fill(star({6, -17}, 4, 1.6, 4), lacquer);
    } else {
        canvas.fill(path("M7 0 Q7 12 2 19 Q8 24 15 20 Q8 18 7 0 Z"), fade(shade, .55));
        canvas.stroke(path("M11 4 L16 18 Q13 22 9 21"), dim(shade, .3), 1.2);
    }
    // The patch goes over the finished eye on the left. The strap's ends can be covered later by
    // hair and hat.
    if (figure.eyePatch) {
        canvas.stroke(path("M-36 12 L30 -26"), ink, 3);
        canvas.solid(oval({-12, 1}, 12, 9.5), dim(iron, .5));
    }
}

void hairline(Canvas& canvas, const Figure& figure) {
    locks(canvas,
          path(isLady(figure) ? "M-38 34 C-56 -20 -40 -60 2 -60 C42 -60 54 -20 39 30 Q40 -14 8 -34 C-6 -20 -24 -16 -31 "
                                "-6 Q-32 16 -38 34 Z"
                              : "M-34 14 L-41 -4 C-50 -70 50 -70 42 -6 L38 6 Q36 -20 28 -28 Q14 -32 6 -26 Q-8 -33 -23 "
                                "-27 Q-31 -14 -34 14 Z"),
          figure.hair, {4, -56});
}

// Petals stand 72 degrees apart, beginning at the top. Each reaches beyond the nominal radius: for
// 15 their centres lie 9 out and their own radius is 7.5, so the flower extends to 16.5.
void blossom(Canvas& canvas, QPointF centre, double radius, QColor colour) {
    for (int petal = 0; petal < 5; ++petal)
        canvas.solid(circle(centre + polar(radius * .6, petal * 72 - 90), radius * .5), lit(colour, .35),
                     {.strength = .4, .line = .5});
    gem(canvas, centre, radius * .25, gold);
}

// Cheek guards, wings, horns and the crest come first so that the bowl covers their roots. The
// gilt band then covers the bowl's lower edge, and the front ornament and its gem sit on top.
void helmet(Canvas& canvas, const Figure& figure) {
    canvas.bothSides(2, [&] {
        canvas.solid(path("M-44 -24 L-30 -22 Q-36 6 -28 30 Q-42 26 -47 10 Z"), figure.plates, {.depth = 4});
        if (figure.hat == Hat::Winged)
            gilt(canvas, path("M-36 -10 C-60 -14 -62 -30 -66 -38 L-57 -36 L-72 -56 L-59 -51 L-70 -80 C-48 -66 -40 -46 "
                              "-34 -32 Z"));
        if (figure.hat == Hat::Horned)
            canvas.solid(tapered(path("M-32 -42 C-72 -44 -82 -70 -60 -102"), 22, 15, 0),
                         vertical(-100, -40, {ivory, parchment, bronze}), {.depth = 5});
    });
    gilt(canvas, mirrored(path("M1 -98 L5 -84 L4 -76 L12 -66 L1 -66"), 1));
    canvas.solid(mirrored(path("M1 -72 C30 -70 47 -50 46 -20 L1 -26"), 1), figure.plates,
                 {.depth = 14, .strength = 1, .pattern = [](Canvas& on) {
                      on.stroke(path("M1 -72 Q-24 -58 -24 -24 M1 -72 Q30 -58 30 -24"), fade(ink, .4), 1.4);
                      on.glow({-18, -54}, 16, fade(ivory, .7));
                  }});
    gilt(canvas, path("M-47 -18 L-46 -31 Q-16 -40 6 -32 Q28 -40 47 -31 L48 -18 Q26 -28 6 -16 Q-16 -28 -47 -18 Z"));
    // The plain helmet has a smooth front plate; the winged and horned ones share a pointed one.
    // It is mirrored about x 6, the middle of the turned face, while the bowl is centred on 1.
    gilt(canvas, mirrored(path(figure.hat == Hat::Helmet ? "M6 -58 Q10 -46 18 -42 Q16 -28 6 -22"
                                                         : "M6 -70 L12 -50 L28 -60 Q26 -36 6 -22"),
                          6));
    gem(canvas, {6, -38}, 4.6, figure.accent());
}

void clothCap(Canvas& canvas, const Figure& figure) {
    // A knot of cloth drawn before the cap, so its lower part is hidden and the rest stands out
    // above.
    canvas.solid(oval({-4, -68}, 20, 17), figure.cloth);
    canvas.solid(path("M-44 -6 C-54 -78 52 -80 44 -14 Q30 -28 6 -26 Q-26 -28 -44 -6 Z"), figure.cloth,
                 {.depth = 11, .pattern = [](Canvas& on) {
                      for (const char* fold : {"M-44 -22 Q-10 -50 44 -32", "M-40 -40 Q-10 -62 34 -50"})
                          on.fill(tapered(path(fold), 0, 3.5, 0), fade(ink, .35));
                  }});
    canvas.wire(path("M-43 -9 Q-26 -30 6 -28 Q30 -30 43 -16"), 3.5);
    gilt(canvas, star({6, -38}, 14, 8, 4));
    gem(canvas, {6, -38}, 4.5, lacquer);
}

void headband(Canvas& canvas, QColor colour) {
    canvas.solid(path("M-43 -14 L-42 -32 Q2 -48 43 -33 L43 -17 Q2 -32 -43 -14 Z"), colour, {.depth = 4});
}

// The pin passes over the knot of hair but under the gilt crown, which makes it seem to run
// through both. This is also the headgear of Hat::Pheasant, whose long feathers come from
// drawBehindHead().
void coronet(Canvas& canvas, const Figure& figure) {
    locks(canvas, oval({0, -66}, 15, 15), figure.hair, {0, -80});
    canvas.wire(line({-30, -64}, {32, -68}), 3);
    gilt(canvas, mirrored(path("M2 -88 L9 -76 L20 -82 L17 -54 L2 -52"), 2));
    gem(canvas, {3, -66}, 4.5, figure.accent());
}

void hat(Canvas& canvas, const Figure& figure) {
    // Leaves before the hairline is drawn, since hair over the forehead would show beneath the
    // helmet's rim.
    if (isHelmet(figure.hat))
        return helmet(canvas, figure);
    // The remaining hats lie over the hair, so it has to be painted first; it also frames the face
    // just drawn.
    hairline(canvas, figure);
    switch (figure.hat) {
    case Hat::Hood:
        return clothCap(canvas, figure);
    case Hat::Turban:
        locks(canvas, oval({-2, -64}, 15, 14), figure.hair, {0, -76});
        canvas.solid(box({-15, -58, 27, 7}, 3), figure.accent());
        return headband(canvas, figure.accent());
    case Hat::Scholar:
        canvas.solid(path("M-39 -30 L-36 -74 Q-24 -100 2 -98 Q30 -100 40 -74 L41 -30 Q2 -44 -39 -30 Z"),
                     dim(figure.accent(), .15),
                     {.depth = 8, .pattern = [](Canvas& on) {
                          // Five stripes, from x -24 to 32. Their upper ends are drawn in to 85%
                          // so that they lean with the sides of the hat.
                          for (double x = -24; x < 36; x += 14)
                              on.stroke(line({x * .85, -100}, {x, -36}), fade(ivory, .3), 1.5);
                      }});
        canvas.wire(path("M-39 -31 Q2 -45 41 -31"), 4.5);
        return gem(canvas, {6, -42}, 5.5, lit(jade, .3));
    case Hat::Crown:
        canvas.solid(path("M-33 -36 L-26 -78 L30 -78 L36 -36 Q2 -48 -33 -36 Z"), dim(iron, .5));
        canvas.wire(path("M-33 -37 Q2 -49 36 -37"), 5);
        gilt(canvas, star({4, -60}, 12, 7, 4));
        canvas.solid(path("M-58 -84 L-48 -92 L56 -86 L64 -74 L-54 -76 Z"), dim(iron, .5), {.depth = 2});
        canvas.wire(line({-54, -76}, {64, -74}), 2.5);
        // Strings of six beads hang from y -69 to -37. The gap between -43 and 44 leaves the face
        // clear.
        for (double x : {-52, -43, 44, 53, 62})
            for (int bead = 0; bead < 6; ++bead)
                gem(canvas, {x, -69 + bead * 6.4}, 2.3, bead % 2 ? jade : gold);
        return;
    case Hat::Cap:
        canvas.solid(path("M2 -74 C22 -70 32 -54 36 -42 L64 -22 Q2 -34 -60 -18 L-34 -42 C-30 -56 -18 -70 2 -74 Z"),
                     figure.plates, {.depth = 8});
        canvas.wire(path("M-34 -42 Q2 -50 36 -42"), 3, bronze);
        return locks(canvas, path("M2 -86 Q18 -78 22 -58 L10 -63 L2 -54 L-7 -63 L-19 -57 Q-14 -78 2 -86 Z"),
                     figure.accent(), {2, -86});
    case Hat::Feathers:
        // The order runs from the outermost feathers to the middle one, so the inner ones overlap
        // the outer. Feather 3 leans 63 degrees at a scale of 0.82. A negative odd number leaves a
        // remainder of -1, which still counts as true, so both sides match in colour.
        for (int i : {-3, 3, -2, 2, -1, 1, 0})
            canvas.at({2, -26}, i * 21, 1 - std::abs(i) * .06, [&] {
                locks(canvas, mirrored(path("M0 -86 Q18 -56 0 -8")), i % 2 ? parchment : figure.accent(), {0, -10});
            });
        headband(canvas, gold);
        return gem(canvas, {5, -33}, 6, jade);
    // These two styles differ just in the hair itself, which drawBehindHead() has already painted;
    // the ornaments are common to both.
    case Hat::Buns:
    case Hat::Loops:
        canvas.wire(line({24, -52}, {62, -66}), 2.5);
        for (int bead = 0; bead < 5; ++bead)
            gem(canvas, {61, -62 + bead * 6.5}, bead == 4 ? 3.6 : 2.2, bead == 4 ? figure.accent() : gold);
        gilt(canvas, mirrored(path("M4 -76 L10 -62 L22 -68 L20 -54 Q12 -54 4 -48"), 4));
        gem(canvas, {4, -58}, 3.6, lacquer);
        blossom(canvas, {-34, -42}, 15, figure.accent());
        blossom(canvas, {-44, -24}, 9, ivory);
        return gem(canvas, {-37, 22}, 3, jade);
    default:
        // Reached by Topknot and Pheasant. A new Hat value without a case of its own would also
        // get the coronet.
        return coronet(canvas, figure);
    }
}

} // namespace

// Has to run before the body is drawn, so that the torso and shoulders cover the lower ends of the
// hair and neck guard.
void drawBehindHead(Canvas& canvas, const Figure& figure) {
    if (isHelmet(figure.hat)) {
        locks(canvas,
              path("M2 -78 C-2 -118 -52 -116 -72 -84 Q-82 -62 -104 -54 Q-84 -50 -74 -60 Q-76 -42 -88 -30 C-48 -36 -48 "
                   "-84 2 -78 Z"),
              lit(figure.accent(), .15), {-4, -94});
        // Ends the helmeted case, so no loose hair shows below the neck guard, even with a gown.
        return canvas.solid(mirrored(path("M2 -30 L46 -30 Q52 14 66 44 Q40 62 2 56"), 2), dim(figure.plates, .3),
                            {.pattern = [](Canvas& on) {
                                scales(on, {-70, -30, 140, 90}, 9, fade(ink, .55));
                            }});
    }
    if (figure.hat == Hat::Pheasant)
        for (const char* curve : {"M-4 -76 C-30 -140 -140 -130 -160 -10", "M8 -76 C20 -134 100 -130 96 -70"}) {
            const Path feather = path(curve);
            canvas.solid(tapered(feather, 4, 11, 1), lacquer,
                         {.depth = 3, .line = .8, .pattern = [&](Canvas& on) {
                              // Nineteen spots at steps of 5% along the curve, alternating gold
                              // and ink; both tips stay free.
                              for (int i = 1; i < 20; ++i)
                                  on.fill(circle(feather.pointAtPercent(i / 20.0), 3), i % 2 ? gold : ink);
                          }});
        }
    if (figure.hat == Hat::Hood || figure.hat == Hat::Turban || figure.hat == Hat::Scholar)
        for (const char* ribbon : {"M-34 -30 C-70 -36 -66 6 -104 0", "M-34 -28 C-60 -10 -52 30 -86 40"})
            canvas.solid(tapered(path(ribbon), 8, 15, 2),
                         dim(figure.hat == Hat::Hood ? figure.cloth : figure.accent(), .15), {.depth = 4});
    if (figure.hat == Hat::Buns)
        canvas.bothSides(2, [&] { locks(canvas, circle({-32, -56}, 21), figure.hair, {-26, -46}); });
    if (figure.hat == Hat::Loops)
        canvas.bothSides(2, [&] {
            // Subtracting the inner oval leaves a true hole, through which whatever lies behind
            // remains visible.
            locks(canvas, oval({-15, -80}, 20, 28) - oval({-15, -82}, 7, 13), figure.hair, {0, -52});
        });
    // Long hair depends on garb and hat together: gowns, robes and the feathered hat get it, and
    // other figures without a helmet get a short back that ends at the neck.
    const bool flowing = isLady(figure) || figure.garb == Garb::Robe || figure.hat == Hat::Pheasant;
    locks(canvas,
          path(flowing ? "M-40 -30 C-62 20 -54 80 -84 130 Q-40 128 -20 90 L40 96 C56 60 50 0 40 -30 Z"
                       : "M-40 -30 Q-52 20 -46 52 L38 52 Q46 10 40 -30 Z"),
          figure.hair, {0, -50});
}

// The beard comes last so that it lies over the cheek guards and side hair. The hat must follow
// the face, because it covers the forehead and the top of the skull.
void drawHead(Canvas& canvas, const Figure& figure) {
    face(canvas, figure);
    hat(canvas, figure);
    beard(canvas, figure);
}

} // namespace art
