/*
 * Draws the pictures of three contest screens and adds them to the skins under ladder, challenge
 * and qualifier names. The larger scenes are functions without parameters that paint a Canvas from
 * back to front and return the image from done(). ring builds its stage from two calls of tier.
 * The feature object at the end receives the function that ties names to drawers, and simpler
 * pictures are written straight into that list.
 */
#include "kit/Buildings.h"
#include "skins/Skins.h"

// The ladder, the arena and the tournament.
namespace art {
namespace {

/// A stair that climbs through the clouds to a hall.
QImage stairway() {
    Canvas canvas(272, 580, 1.5);
    // The lower treads grow wider than the canvas, so this clip trims them to the rounded frame.
    // It has to be lifted before the frame is stroked on the same outline, or the outer half of
    // that stroke would be cut away.
    canvas->setClipPath(box(inset(canvas.area(), 2), 8));
    canvas.place(landscape({Site::Peaks, Sky::Dusk, "ladder"}, {408, 870}), canvas.area());
    canvas.rays({136, 170}, 260, fade(gold, .6));
    canvas.glow({136, 170}, 130, gold);
    canvas.at({136, 226}, 0, .8, [&] { hall(canvas, 130, 2, {}, amber); });
    // Growing the height by 6% a step gives the perspective: y runs 226, 231, 236.3 and so on. The
    // half-width follows y, from 52 at the top to nearly 148 at 580, and the extra unit of height
    // overlaps the next tread so that no seam shows.
    for (double y = 226, height = 5; y < 580; y += height, height *= 1.06) {
        const double half = 52 + (y - 226) * .27;
        canvas.fill(box({136 - half, y, 2 * half, height + 1}),
                    vertical(y, y + height, {parchment, dim(parchment, .55)}));
        canvas.fill(box({136 - half * .45, y, .9 * half, height + 1}),
                    vertical(y, y + height, {lit(lacquer, .1), wine}));
    }
    canvas.bothSides(136, [&] {
        // The rail follows the edge of the treads: 136 + 52 = 188 at y 226, and about 284 at y
        // 580. A new slope for the treads needs new end points here.
        canvas.wire(line({188, 226}, {284, 580}), 5);
        for (const double y : {290, 370, 470})
            canvas.at({184 + (y - 226) * .2, y}, 0, y / 760, [&] { warFlag(canvas, 170, lacquer, {}); });
        canvas.at({200, 240}, 0, .8, [&] { cloud(canvas, ivory); });
    });
    canvas->setClipping(false);
    canvas.wire(box(inset(canvas.area(), 2), 8), 3);
    return canvas.done();
}

QImage rankBanner() {
    Canvas canvas(139, 492, 1.5);
    const Path cloth = path("M6 12 L133 12 L133 440 L69.5 474 L6 440 Z");
    canvas.solid(cloth, vertical(0, 480, {lacquer, wine, dim(wine, .3)}),
                 {.depth = 5, .pattern = [](Canvas& on) {
                      scales(on, {6, 130, 127, 350}, 18, fade(ink, .2));
                  }});
    canvas.wire(cloth, 2.5);
    fret(canvas, {12, 124, 115, 12}, fade(gold, .8));
    // Drawn after the cloth so that the rod hides its top edge at y 12.
    canvas.solid(box({1, 6, 137, 13}, 6), metal(6, 19));
    gem(canvas, {69.5, 452}, 8, jade);
    return canvas.done();
}

/// One round tier of the arena, whose floor is centred on that point.
void tier(Canvas& canvas, QPointF centre, double radius, double height) {
    const double depth = radius * .16;
    // The wall is a box closed below by the lowered oval. Its upper edge stays flat until the
    // floor's oval is painted over it.
    const Path side = oval(centre + QPointF(0, height), radius, depth)
                          .united(box({centre.x() - radius, centre.y(), 2 * radius, height}));
    canvas.solid(side, horizontal(centre.x() - radius, centre.x() + radius, {dim(wine, .4), lacquer, dim(wine, .4)}));
    // Seventeen studs, from 10 to 170 degrees, follow an ellipse: x comes from the radius and y
    // from the depth. The absolute value keeps them on the near side, and half the height centres
    // them on the wall.
    for (double angle = 10; angle < 180; angle += 10)
        gem(canvas, centre + QPointF(polar(radius, angle).x(), std::abs(polar(depth, angle).y()) + height / 2), 5,
            gold);
    canvas.fill(oval(centre, radius, depth), radial(centre, radius, {lit(lacquer, .15), wine}));
    canvas.wire(oval(centre, radius, depth), 4);
    canvas.stroke(oval(centre, radius * .92, depth * .88), fade(gold, .5), 2);
}

QImage ring() {
    Canvas canvas(1280, 600);
    canvas.rays({640, 220}, 220, fade(gold, .7), 18);
    canvas.bothSides(640, [&] {
        canvas.at({1040, 400}, 0, 1.3, [&] { warFlag(canvas, 270, lacquer, {}); });
        canvas.at({1180, 420}, 0, 1.2, [&] { warFlag(canvas, 270, azure, {}); });
    });
    // The flags' points lie inside this floor, so painting it after them covers their feet. With a
    // radius of 690 around x 640 the tier runs 50 units past both sides of the canvas.
    tier(canvas, {640, 470}, 690, 40);
    canvas.bothSides(640, [&] { canvas.place(emblem("drum"), {746, 280, 116, 116}); });
    tier(canvas, {640, 436}, 215, 44);
    return canvas.done();
}

QImage beacon() {
    Canvas canvas(374, 270, 1.5);
    canvas.rays({187, 135}, 135, fade(flame, .9), 16);
    canvas.glow({187, 120}, 120, amber);
    canvas.bothSides(187, [&] {
        canvas.at({226, 262}, 22, 1, [&] { warFlag(canvas, 190, lacquer, {}); });
        canvas.at({250, 266}, 42, .8, [&] { warFlag(canvas, 130, teal, {}); });
    });
    canvas.at({187, 250}, 0, 1.7, [&] { brazier(canvas, {}); });
    canvas.place(emblem("swords"), {127, 140, 120, 120});
    canvas.bothSides(187, [&] { canvas.at({280, 244}, 0, .9, [&] { cloud(canvas); }); });
    return canvas.done();
}

const Feature feature([](Skins& skins) {
    skins.add("png.dialog.ladder.天梯", stairway);
    skins.add("png.dialog.ladder.旌旗", rankBanner);
    skins.add("png.dialog.challenge.擂台", ring);
    skins.add("png.dialog.challenge.擂主席", DRAW(sceneCard({Site::Arena, Sky::Dusk, "seat"}, {555, 693})));
    skins.add("png.dialog.qualifier.烽火", beacon);
    skins.add("png.dialog.qualifier.榜",
              DRAW(plate({160, 160}, {.colour = dim(wine, .35), .rimWidth = 3, .corners = 30, .opacity = .95})),
              {.grid = "48"});
});

} // namespace
} // namespace art
