/*
 * Draws the pieces of the mini-games and lotteries: archery gear, a star chart, a bowl of
 * treasure, a lantern and an archway. Each scene is painted on its own Canvas, and later shapes
 * deliberately hide the joins and ends of earlier ones, so the order of calls matters.
 * featheredArrow serves twice, as a picture of its own and as the arrows in bowRack. feature ties
 * the functions to their names and adds a few medallions and an emblem directly.
 */
#include "kit/Arms.h"
#include "kit/Buildings.h"
#include "skins/Skins.h"

// The mini-games and the lotteries.
namespace art {
namespace {

/// Without its string, which the game draws.
QImage bow() {
    Canvas canvas(90, 270, 2);
    // The two limbs mirror each other about y 135, ending at y 4 and y 266. Both paths start at
    // the grip, so the same widths suit them and the studs land at matching heights.
    for (const char* limb :
         {"M60 135 C84 92 62 52 30 26 Q18 16 30 4", "M60 135 C84 178 62 218 30 244 Q18 254 30 266"}) {
        canvas.solid(tapered(path(limb), 13, 13, 5), mix(wood, lacquer, .6), {.depth = 3});
        gem(canvas, path(limb).pointAtPercent(.45), 6, jade);
    }
    // The grip spans 113 to 157, centred on 135, and comes last to cover the place where the limbs
    // meet.
    canvas.solid(box({52, 113, 17, 44}, 6), metal(113, 157));
    return canvas.done();
}

QImage featheredArrow() {
    Canvas canvas(180, 30, 2);
    canvas.solid(path("M2 3 L30 5 L44 15 L30 25 L2 27 L12 15 Z"), vertical(3, 27, {ivory, lacquer, ivory}),
                 {.line = .8});
    canvas.solid(box({1, 12.5, 156, 5}, 2), lit(wood, .3), {.line = .8});
    canvas.solid(path("M148 6 L179 15 L148 24 L154 15 Z"), metal(6, 24, steel), {.line = .8});
    return canvas.done();
}

QImage arrowWind() {
    Canvas canvas(380, 48);
    // The three streaks start at different heights and meet at y 24, the middle of the canvas,
    // fading in from the left.
    for (const double y : {8, 24, 40})
        canvas.fill(tapered(line({0, y}, {376, 24}), 1, 12, 3),
                    horizontal(0, 380, {fade(amber, 0), fade(gold, .7), ivory}));
    return canvas.done();
}

QImage bowRack() {
    Canvas canvas(260, 270, 1.5);
    canvas.rays({130, 135}, 130, gold);
    canvas.glow({130, 135}, 120, gold);
    // The box is shifted so that the arrow's tip, at x 179 of its picture, falls 3 units from the
    // pivot and its shaft runs through it. The added quarter turn stands the arrows on their
    // heads, and the three tilts fan them out.
    for (const double tilt : {-22, -12, -2})
        canvas.at({112, 200}, tilt + 90, 1, [&] { canvas.place(featheredArrow(), {-176, -15, 180, 30}); });
    // The quiver is painted after the arrows so that it hides their lower ends, leaving the
    // feathers to stick out at the top. It has the same lean as the middle arrow.
    canvas.at({104, 170}, -12, 1, [&] {
        canvas.solid(box({-30, -72, 60, 160}, 14), wine);
        for (const double y : {-72, 56})
            canvas.solid(box({-33, y, 66, 14}, 4), metal(y, y + 14));
        gem(canvas, {}, 11, jade);
    });
    canvas.at({176, 140}, 14, .85, [&] { drawWeapon(canvas, Weapon::Bow, lacquer); });
    return canvas.done();
}

/// The camp's gate, and the halberd that bears the target.
QImage campGate() {
    Canvas canvas(260, 440, 1.5);
    canvas.fill(oval({130, 420}, 126, 16), fade(ink, .35));
    canvas.bothSides(130, [&] {
        canvas.solid(box({222, 70, 18, 350}, 3), lacquer);
        canvas.solid(box({214, 400, 34, 24}, 4), iron);
        tassel(canvas, {204, 96}, 50);
    });
    canvas.solid(box({8, 82, 244, 16}, 3), lacquer);
    // Only the right half of the roof is written out, starting on the axis at x 130, so that the
    // mirrored half meets it without a gap.
    canvas.solid(mirrored(path("M130 46 L220 46 Q236 62 259 52 Q252 78 226 80 L130 80 Z"), 130), teal);
    canvas.at({130, 300}, 0, .72, [&] { drawWeapon(canvas, Weapon::Halberd, lacquer, 170); });
    return canvas.done();
}

/// Darkens the scene and gives the eye rings and spokes to remember the stars by.
QImage starChart() {
    Canvas canvas(817, 535, 1.5);
    const QPointF pole(408, 268);
    canvas.fill(radial(pole, 520, {fade(night, .85), fade(night, .55)}));
    // The rings at 200 and 236 form the band that holds the twelve characters, which are centred
    // between them at 218.
    for (const double radius : {110, 200, 236, 340})
        canvas.stroke(circle(pole, radius), fade(gold, .28), 1.2);
    // Each character takes 30 degrees. Its spoke is turned by a further 15, so it falls between
    // two characters: the first stands at 0 with a spoke at 15, the last at 330 with one at 345.
    // The spokes run to 500, beyond the canvas corners at about 488, so they reach the edge in any
    // direction.
    for (int index = 0; const QChar branch : QString("子丑寅卯辰巳午未申酉戌亥")) {
        const double angle = 30 * index++;
        canvas.stroke(line(pole + polar(110, angle + 15), pole + polar(500, angle + 15)), fade(gold, .16), 1);
        canvas.fill(glyphsIn(branch, {pole + polar(218, angle) - QPointF(11, 11), QSizeF(22, 22)}), fade(gold, .5));
    }
    return canvas.done();
}

QImage pictureFrame() {
    Canvas canvas(120, 120);
    canvas.wire(box(inset(canvas.area(), 3), 3), 5);
    cornerPieces(canvas, inset(canvas.area(), 2), 24);
    return canvas.done();
}

QImage treasureBowl() {
    Canvas canvas(304, 494, 1.5);
    canvas.place(plate({456, 741}, {.colour = lacquer, .rimWidth = 4, .corners = 44}), canvas.area());
    canvas->setClipRect(inset(canvas.area(), 6));
    canvas.rays({152, 300}, 300, fade(gold, .7), 18);
    canvas.glow({152, 290}, 160, gold);
    Dice dice("bowl");
    const QImage coin = emblem("coin"), ingot = emblem("ingot");
    // The operators run left to right, as ((index * 5) % 12) * 20. As 5 and 12 share no factor,
    // the coins fill twelve different columns, in the order 0, 5, 10, 3, 8 and so on, with x from
    // 24 to 244. Neighbouring coins overlap, and this order varies which of them lies on top.
    for (int index = 0; index < 12; ++index)
        canvas.place(coin, {24.0 + index * 5 % 12 * 20, dice.between(110, 230), 34, 34});
    // A pyramid centred on x 152: one ingot at x 114 in row 0, four from x 33 to 195 in row 3.
    // Lower rows are painted later and overlap those above. The bowl's rim at y 326 then hides the
    // foot of the last row.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column <= row; ++column)
            canvas.place(ingot, {114 - row * 27.0 + column * 54, 206 + row * 28.0, 76, 56});
    canvas.solid(box({96, 420, 112, 26}, 8), metal(420, 446));
    canvas.solid(path("M32 336 L272 336 C268 400 216 428 152 428 C88 428 36 400 32 336 Z"), metal(336, 428, bronze));
    canvas.solid(box({22, 326, 260, 18}, 9), metal(326, 344));
    canvas.place(medallion(word("宝")), {116, 348, 72, 72});
    canvas.place(word("财源广进"), {36, 36, 232, 62});
    return canvas.done();
}

QImage lantern() {
    Canvas canvas(130, 170, 2);
    tassel(canvas, {65, 136}, 30, gold);
    canvas.solid(oval({65, 78}, 62, 60), radial({65, 72}, 70, {flame, lacquer, wine}));
    for (const double rib : {22, 46})
        canvas.stroke(oval({65, 78}, rib, 59), fade(gold, .35), 1.2);
    canvas.stroke(line({65, 0}, {65, 14}), gold, 3);
    // The caps cover the top and bottom of the body, where the ribs run together, and the upper
    // end of the tassel.
    for (const double y : {12, 131})
        canvas.solid(box({39, y, 52, 13}, 3), metal(y, y + 13));
    return canvas.done();
}

/// The archway from which the three lanterns hang.
QImage archway() {
    Canvas canvas(620, 400, 1.5);
    canvas->setClipPath(box(inset(canvas.area(), 2), 8));
    canvas.place(landscape({Site::River, Sky::Night, "lanterns"}, {930, 600}), canvas.area());
    canvas.glow({310, 250}, 260, fade(amber, .6));
    canvas.bothSides(310, [&] {
        // The posts run to y 410, past the canvas edge at 400, so no lower end can show.
        canvas.solid(box({544, 110, 30, 300}), lacquer);
        canvas.solid(box({534, 366, 50, 40}, 5), iron);
    });
    canvas.solid(box({26, 108, 568, 56}, 3), wine);
    fret(canvas, {36, 126, 548, 22}, gold);
    const Path roof = mirrored(path("M310 40 L510 40 Q540 92 612 76 Q596 114 556 116 L310 116 Z"), 310);
    canvas.solid(roof, vertical(40, 116, {lit(teal, .2), dim(teal, .4)}), {.pattern = [](Canvas& on) {
                     scales(on, {0, 40, 620, 80}, 16, fade(ink, .3));
                 }});
    canvas.wire(roof, 3);
    canvas.place(ribbon("吉时开彩", lacquer, {450, 108}), {180, 84, 260, 64});
    // The clip is dropped here so that the border keeps its full width; it has kept the landscape
    // inside the rounded corners until now.
    canvas->setClipping(false);
    canvas.wire(box(inset(canvas.area(), 2), 8), 3);
    return canvas.done();
}

const Feature feature([](Skins& skins) {
    skins.add("png.dialog.game.画框", pictureFrame, {.grid = "40"});
    skins.add("png.dialog.game.请帖", DRAW(emblem("scroll")));
    skins.add("png.dialog.game.shoot.弓", bow);
    skins.add("png.dialog.game.shoot.箭", featheredArrow);
    skins.add("png.dialog.game.shoot.箭风", arrowWind);
    skins.add("png.dialog.game.shoot.弓架", bowRack);
    skins.add("png.dialog.game.shoot.辕门", campGate);
    skins.add("png.dialog.game.star.星盘", starChart);
    skins.add("png.dialog.game.star.星钮", DRAW(glowing(medallion({}, azure, 240), 16, vivid(azure))));
    skins.add("png.dialog.lucky.号码盘", DRAW(medallion({}, dim(teal, .35))));
    skins.add("png.dialog.lucky.号码盘选中", DRAW(medallion({}, mix(lacquer, flame, .4))));
    skins.add("png.dialog.lucky.聚宝盆", treasureBowl);
    skins.add("png.dialog.lucky.灯笼", lantern);
    skins.add("png.dialog.lucky.牌楼", archway);
});

} // namespace
} // namespace art
