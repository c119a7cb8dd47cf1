/*
 * Draws the story scroll, its roller and the advice shown after a defeat, and registers them with
 * two smaller pictures under battle names.
 */
#include "kit/Landscape.h"
#include "skins/Skins.h"

namespace art {
namespace {

/// An ink landscape that fades into bare paper on the right, where the story is written.
QImage scrollPainting() {
    Canvas canvas(1060, 516);
    const QColor paper = mix(parchment, bronze, .12);
    canvas->drawImage(0, 0, toned(landscape({Site::Peaks, Sky::Day, "scroll"}, {1060, 516}), paper, .75));
    canvas.fill(horizontal(0, 1060, {fade(paper, .15), fade(paper, .3), fade(paper, .7), fade(paper, .9), paper}));
    // The borders come after the wash of paper, which would otherwise pale them. The lower one
    // starts at 502 and ends at 516, the canvas height.
    for (const double y : {0, 502}) {
        canvas->fillRect(QRectF(0, y, 1060, 14), wine);
        canvas->fillRect(QRectF(0, y + 6, 1060, 2), gold);
    }
    return mottled(canvas.done(), .1);
}

QImage scrollRoller() {
    Canvas canvas(48, 600, 1.5);
    // Shades a piece across its width, dark at both edges and lightest between them, so that a
    // flat rectangle looks round.
    const auto piece = [&](QRectF area, double radius, QColor colour) {
        Path shape;
        shape.addRoundedRect(area, radius, radius);
        canvas.solid(
            shape, horizontal(area.left(), area.right(), {dim(colour, .5), lit(colour, .3), colour, dim(colour, .6)}));
    };
    // Laid from the core outwards: the lacquer covers the wood, and the gold collars at 26 and 562
    // cover the lacquer's ends at 28 and 572.
    piece({15, 10, 18, 580}, 4, wood);
    piece({4, 28, 40, 544}, 6, lacquer);
    for (const double y : {2, 580})
        piece({8, y, 32, 18}, 8, gold);
    for (const double y : {26, 562})
        piece({2, y, 44, 12}, 4, gold);
    return canvas.done();
}

QImage adviceAfterDefeat() {
    Canvas canvas(720, 255);
    const std::pair<const char*, const char*> ways[] = {
        {"helmet", "培养武将"}, {"sword", "强化装备"}, {"flag", "重整再战"}};
    for (double x = 22; const auto& [thing, words] : ways) {
        // Picture and words share the centre x + 113. With steps of 225 the medallions start at
        // 50, 275 and 500, and the last ends at 670 of 720.
        canvas.place(medallion(emblem(thing), wine), {x + 28, 14, 170, 170});
        canvas.place(word(words, {parchment, 42}), {x + 25, 194, 176, 48});
        x += 225;
    }
    return canvas.done();
}

const Feature feature([](Skins& skins) {
    skins.add("png.battle.卷轴画", scrollPainting);
    skins.add("png.battle.卷轴杆", scrollRoller);
    skins.add("png.battle.光芒", DRAW(radiance(480)));
    skins.add("png.battle.经验", DRAW(medallion(word("经", {gold, 96}), jade)));
    skins.add("png.battle.变强之道", adviceAfterDefeat);
});

} // namespace
} // namespace art
