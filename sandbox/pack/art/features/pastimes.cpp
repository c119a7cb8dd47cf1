/*
 * Paints the pictures for worship, the money tree, the banquet and the shop front, and ties them
 * to names in `feature` at the end. A painter opens a Canvas, lays shapes from back to front and
 * returns `done()`; later shapes cover earlier ones, so the order of calls is the order of depth.
 * The tree is split into three pictures: light, trunk and crown. `lantern` and `pillar` are shared
 * fittings, called inside `bothSides` to give matching pairs.
 */
#include "kit/Buildings.h"
#include "skins/Skins.h"

// Worship, the money tree, the banquet and the rotating shop.
namespace art {
namespace {

// Hangs from `hook`: the cord is drawn in the caller's coordinates, then the origin moves to the
// cord's end. `size` therefore scales the lantern but not `drop`. The tassel goes first so that
// the body hides its top.
void lantern(Canvas& canvas, QPointF hook, double drop, double size = 1) {
    canvas.stroke(line(hook, hook + QPointF(0, drop)), bronze, 1.5);
    canvas.at(hook + QPointF(0, drop), 0, size, [&] {
        canvas.glow({0, 26}, 70, fade(amber, .7));
        tassel(canvas, {0, 50}, 30);
        canvas.solid(oval({0, 26}, 28, 24), radial({0, 26}, 30, {lit(amber, .5), flame, lacquer}), {.strength = .3});
        // Narrower ovals of the same height 24 read as upright ribs on a round body.
        for (const double rib : {9, 19})
            canvas.stroke(oval({0, 26}, rib, 24), fade(wine, .5), 1);
        for (const double y : {0, 47})
            canvas.solid(box({-11, y, 22, 6}, 2), gold);
    });
}

void pillar(Canvas& canvas, QRectF area) {
    canvas.fill(box(area), horizontal(area.left(), area.right(), {wine, lit(lacquer, .15), lacquer, dim(wine, .4)}));
    // The bands sit 70 below the top and 40 above the bottom, and stick out 3 on either side. For
    // the shrine's pillar, from y = -20 to 510, they land at 50 and 470.
    for (const double y : {area.top() + 70, area.bottom() - 40})
        canvas.solid(box({area.left() - 3, y, area.width() + 6, 14}, 3), metal(y, y + 14));
}

QImage shrine() {
    Canvas canvas(landscape({Site::Peaks, Sky::Night, "shrine"}));
    canvas.glow({640, 190}, 520, fade(gold, .6));
    canvas.rays({640, 170}, 700, fade(gold, .4), 22);
    canvas.at({640, 392}, 0, 1.7, [&] { hall(canvas, 400, 2, {night, .35}, gold); });
    canvas.fill(box({0, 388, 1280, 112}), vertical(388, 500, {dim(steel, .62), dim(parchment, .4)}));
    // Six steps of 38 start at 496, four above the end of the floor at 500, so no gap shows. The
    // last one runs from 686 to 724, past the 720 line that the carpet also reaches.
    for (int step = 0; step < 6; ++step) {
        const double y = 496 + 38 * step;
        canvas.fill(box({0, y, 1280, 38}), vertical(y, y + 38, {dim(parchment, .45 + .05 * step), dim(iron, .6)}));
        canvas.fill(box({0, y, 1280, 2}), fade(ivory, .25));
    }
    // The carpet follows the steps in perspective: 200 wide at the hall's floor, 440 wide at the
    // bottom edge. It is slightly transparent, so the step edges still show through.
    canvas.fill(path("M540 388 L740 388 L800 496 L860 720 L420 720 L480 496 Z"), fade(lacquer, .85));
    canvas.bothSides(640, [&] {
        for (const QPointF spot : {QPointF(130, 400), {330, 392}})
            canvas.at(spot, 0, 1.6, [&] { cloud(canvas, fade(parchment, .5)); });
        // Starts above the picture and left of it, so only the inner part of the shaft shows. It
        // comes after the clouds and covers them where they meet.
        pillar(canvas, {-12, -20, 46, 530});
        lantern(canvas, {270, 0}, 22, .9);
        lantern(canvas, {370, 0}, 50, .7);
    });
    return canvas.done();
}

QImage treeLight() {
    Canvas canvas(1064, 554);
    canvas.fill(vertical(0, 554, {fade(flame, .4), fade(gold, .4), fade(amber, .5)}));
    // The glow and the rays must share one centre. It lies right of the middle of the 1064 wide
    // canvas.
    canvas.glow({789, 200}, 420, fade(gold, .8));
    canvas.rays({789, 200}, 620, fade(ivory, .55), 18);
    return canvas.done();
}

QImage treeTrunk() {
    Canvas canvas(500, 400, 1.5);
    canvas.glow({250, 330}, 200, fade(gold, .6));
    // The boughs are united with the trunk before anything is painted, so `solid` sees one
    // silhouette and draws no edge where a bough joins.
    Path trunk = tapered(path("M250 320 C200 230 300 170 250 20"), 84, 50, 30);
    for (const char* bough : {"M250 190 Q170 160 120 70", "M256 170 Q340 150 385 60"})
        trunk |= tapered(path(bough), 34, 22, 12);
    canvas.solid(trunk, horizontal(190, 310, {lit(wood, .15), wood, umber}), {.depth = 12});
    canvas.stroke(path("M236 290 C222 240 262 200 250 130 M258 280 C250 240 276 210 268 170"), fade(ink, .3), 2.5);
    // The first entry spells out the pair because it fixes the type of the whole list; the dot in
    // `130.` makes x a double. The heaps reach down to y = 312, and the basin and rim painted next
    // hide their lower part from 288 on, so they seem to lie inside.
    for (const auto& [heap, x] : {std::pair("coins", 130.), {"coins", 290.}, {"ingots", 180.}, {"ingots", 245.}})
        canvas.place(emblem(heap), {x, 236, 80, 76});
    // Only the right half is written out; `mirrored` reflects it about x = 250, which gives a
    // basin from 108 to 392.
    const Path basin = mirrored(path("M250 296 L392 296 Q386 372 320 380 L332 396 L250 396"), 250);
    canvas.solid(basin, lacquer, {.pattern = [](Canvas& on) { scales(on, {100, 300, 300, 100}, 16, fade(gold, .3)); }});
    canvas.solid(box({98, 288, 304, 18}, 8), metal(288, 306));
    canvas.place(medallion(word("财"), wine), {216, 314, 68, 68});
    for (const QPointF spot : {QPointF(44, 340), {392, 340}})
        canvas.place(emblem("ingots"), {spot, QSizeF(70, 58)});
    return canvas.done();
}

QImage treeCrown() {
    Canvas canvas(500, 350, 1.5);
    // One Dice feeds all the loops in turn, so an extra or moved draw changes everything placed
    // after it.
    Dice dice(5);
    const QImage coin = emblem("coin"), ingot = emblem("ingot");
    const QPointF clumps[] = {{250, 72}, {160, 112}, {340, 112}, {92, 190}, {408, 190}, {196, 182}, {304, 182}};
    for (const QPointF clump : clumps) {
        // Cords, tassels and hanging coins come before the clump's foliage, which hides the upper
        // ends of the cords.
        for (const double side : {-44, 40}) {
            const QPointF end = clump + QPointF(side, dice.between(84, 120));
            canvas.stroke(line(clump + QPointF(side, 0), end), lacquer, 2);
            tassel(canvas, end + QPointF(0, 10), 24);
            canvas.place(coin, {end - QPointF(14, 14), QSizeF(28, 28)});
        }
        canvas.fill(oval(clump, 76, 50), dim(jade, .6));
        for (int leaf = 0; leaf < 150; ++leaf) {
            // The square root spreads leaves evenly over the area. A draw of .25 gives radius .5,
            // so a quarter of the leaves fall in the inner half of the radius, which is a quarter
            // of the disc. Without it they would crowd the middle.
            const QPointF offset = polar(std::sqrt(dice.between(0, 1)), dice.between(0, 360));
            // Height in the clump sets the tone. At the top, y = -1, the weight is .1 give or take
            // .1; at the bottom it is .9 give or take .1. It stays within 0 to 1 and goes from
            // golden green to dark green.
            const QColor tone = mix(mix(jade, gold, .6), dim(jade, .4), .5 + offset.y() * .4 + dice.between(-.1, .1));
            canvas.at(clump + QPointF(offset.x() * 76, offset.y() * 50), dice.between(0, 180), 1,
                      [&] { canvas.fill(path("M-13 0 Q0 -10 13 0 Q0 10 -13 0"), tone); });
        }
        for (int fruit = 0; fruit < 5; ++fruit) {
            // Each fruit has its own sector of 72 degrees and strays at most 30 within it, so
            // neighbours stay at least 42 degrees apart.
            const QPointF offset = polar(dice.between(.6, .8), 72 * fruit + dice.between(0, 30));
            const QPointF spot = clump + QPointF(offset.x() * 70, offset.y() * 44);
            // Fruit 0 is the ingot and the other four are coins.
            canvas.place(fruit ? coin : ingot, {spot - QPointF(16, 16), QSizeF(32, 32)});
        }
        canvas.sparkle(clump + polar(46, dice.between(180, 360)), 13);
    }
    return canvas.done();
}

QImage banquet() {
    Canvas canvas(944, 420, 1.5);
    // 1416 by 630 is the canvas size times its factor 1.5, so the backdrop is made at the
    // resolution it is shown at.
    canvas.place(landscape({Site::Palace, Sky::Night, "banquet"}, {1416, 630}), canvas.area());
    canvas.glow({472, 280}, 420, fade(amber, .55));
    // x is deduced as int from `60`, and braces refuse to narrow an int variable to double, hence
    // the cast. The guest listed last is painted last and overlaps both neighbours. All three end
    // at y = 426, behind the table.
    for (const auto& [guest, x] : {std::pair("曹操", 60), {"周瑜", 590}, {"甄姬", 325}})
        canvas.place(fullFigure(figureOf(guest)), {double(x), 56, 296, 370});
    canvas.solid(path("M90 316 L854 316 L900 372 L44 372 Z"), vertical(316, 372, {umber, wood}), {.depth = 3});
    canvas.fill(box({44, 372, 856, 48}), vertical(372, 420, {lacquer, wine}));
    fret(canvas, {56, 384, 832, 20}, fade(gold, .7));
    canvas.wire(line({44, 372}, {900, 372}), 4);
    // x is declared in the loop header to carry over between dishes. Seven dishes at steps of
    // 110.6 run from 140 to 803.6, which centres the row on the 944 wide canvas.
    for (double x = 140; const char* dish : {"jar", "🍑", "🍗", "bun", "🐟", "🍇", "gourd"}) {
        canvas.solid(oval({x, 350}, 46, 12), ivory, {.depth = 3});
        canvas.place(emblem(dish), {x - 36, 284, 72, 72});
        x += 110.6;
    }
    canvas.bothSides(472, [&] {
        pillar(canvas, {0, -40, 32, 470});
        lantern(canvas, {80, 0}, 50);
        lantern(canvas, {335, 0}, 20, .8);
        // Four swags of 118 fill the half width of 472. Their radius 66 exceeds half the step, 59,
        // so neighbours overlap by 14. Painted last, they cover the lantern hooks and the pillar
        // tops.
        for (double x = 0; x < 472; x += 118)
            canvas.solid(oval({x + 59, -4}, 66, 28), lacquer, {.depth = 8});
    });
    return canvas.done();
}

QImage shopFront() {
    Canvas canvas(346, 540, 1.5);
    canvas.fill(vertical(0, 540, {dim(umber, .4), umber, dim(umber, .5)}));
    const char* wares[3][4] = {
        {"jar", "scroll", "book", "gourd"}, {"pendant", "pill", "key", "mirror"}, {"chest", "ore", "seal", "pouch"}};
    // Shelves lie at y = 190, 294 and 398, and the wares stand with their feet on the shelf's top
    // edge.
    for (double y = 190; const auto& shelf : wares) {
        // `std::exchange` hands back the old x while storing the next, so the four wares start at
        // 26, 105, 184 and 263.
        for (double x = 26; const char* ware : shelf)
            canvas.place(emblem(ware), {std::exchange(x, x + 79), y - 58, 58, 58});
        canvas.solid(box({0, y, 346, 10}), wood, {.depth = 2});
        y += 104;
    }
    // A veil over everything so far pushes the stock into shadow. The counter, awning and sign
    // come later and keep their full colour.
    canvas.fill(fade(ink, .3));
    canvas.fill(box({0, 470, 346, 70}), vertical(470, 540, {wine, dim(lacquer, .2)}));
    canvas.glow({173, 320}, 190, fade(gold, .4));
    // Dividing by `7.` keeps the fraction, about 49.43 per stripe; whole numbers would leave a
    // strip bare at the right. The stripes start at -30, so only their lower corners show as
    // rounded.
    for (int stripe = 0; stripe < 7; ++stripe)
        canvas.solid(box({stripe * 346 / 7., -30, 346 / 7., 104}, 22), stripe % 2 ? parchment : teal, {.depth = 5});
    canvas.bothSides(173, [&] { lantern(canvas, {34, 70}, 6, .6); });
    canvas.place(ribbon("奇货可居", lacquer, {390, 96}), {58, 6, 230, 56});
    // Inset by 2, half the line's width, so the frame is not cut off at the canvas edge.
    canvas.wire(box(inset(canvas.area(), 2), 4), 4);
    return canvas.done();
}

// Painters such as `shrine` are passed as functions, not called here; `DRAW` serves for pictures
// short enough to write in place.
const Feature feature([](Skins& skins) {
    skins.add("jpg.dialog.膜拜殿", shrine);
    skins.add("png.dialog.worship.匾额",
              DRAW(plate({200, 72}, {.colour = dim(azure, .55), .rimWidth = 5, .corners = 26})), {.grid = "30"});
    skins.add("png.dialog.worship.香炉", DRAW(medallion(emblem("furnace"), lacquer, 234)));
    skins.add("png.dialog.worship.玉玺", DRAW(medallion(emblem("seal"), violet, 234)));
    skins.add("png.dialog.game.tree.金光", treeLight);
    skins.add("png.dialog.game.tree.树干", treeTrunk);
    skins.add("png.dialog.game.tree.树冠", treeCrown);
    skins.add("jpg.dialog.宴席", banquet);
    skins.add("png.dialog.商铺门面", shopFront);
});

} // namespace
} // namespace art
