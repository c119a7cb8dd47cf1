#include "kit/Cast.h"
#include "records/Painters.h"

namespace art {
namespace {

QImage standing(const Subject& subject) {
    return fullFigure(figureOf(subject.name));
}

QImage head(const Subject& subject) {
    Canvas canvas(cellGround(subject.grade < 0 ? iron : dim(gradeColour(subject.grade), .1)));
    canvas->drawImage(0, 0, bust(figureOf(subject.name)));
    return canvas.done();
}

QImage pedestal(const Subject& grade) {
    const QColor colour = gradeColour(grade.grade);
    Canvas canvas(360, 130);
    canvas.solid(path("M14 56 L14 78 C30 136 330 136 346 78 L346 56 Z"),
                 horizontal(14, 346, {iron, dim(steel, .4), dim(iron, .5)}), {.depth = 5});
    canvas.solid(oval({180, 56}, 166, 44),
                 radial({180, 56}, 170, {lit(colour, .4), dim(colour, .45), dim(colour, .75)}), {.depth = 3});
    canvas.wire(oval({180, 56}, 166, 44), 5, mix(colour, gold, .5));
    for (double size : {.8, .5})
        canvas.stroke(oval({180, 56}, 166 * size, 44 * size), fade(lit(colour, .6), .7), 2);
    for (int i = 1; i < 8; ++i)
        gem(canvas, {180 + polar(164, i * 22.5).x(), 68 + polar(43, i * 22.5).y()}, 4.5, colour);
    return canvas.done();
}

const PainterSet set([](Painters& painters) {
    painters.add("hero npc", ".png", head);
    painters.add("hero npc", "_pic.png", standing);
    painters.add("worldboss", ".png", standing);
    painters.add("hero", "_shadow.png", [](const Subject& hero) {
        return silhouette(standing(hero), vertical(0, 500, {night, ink}));
    });
    painters.add("itemsoul", "_extreme.png",
                 [](const Subject& hero) { return glowing(standing(hero), 14, vivid(violet)); });

    painters.add("quality", ".png", [](const Subject& grade) { return cellBorder(gradeColour(grade.grade)); });
    painters.add("quality", "_bg.jpg", [](const Subject& grade) { return cellGround(gradeColour(grade.grade)); });
    painters.add("quality", "_txt.png", [](const Subject& grade) {
        return word(grade.name, {lit(gradeColour(grade.grade), .15), 84});
    });
    painters.add("heroquality", ".png", pedestal);
    painters.add("herogrowup", "_txt.png", [](const Subject& growth) {
        return word(growth.name, {growth.uuid.toInt() < 4 ? gradeColour(growth.uuid.toInt()) : steel});
    });
    painters.add("herocat", ".png", [](const Subject& cat) {
        return medallion(word(cat.name.left(1), {ivory}), dim(gradeColour(cat.grade), .2));
    });
    painters.add("heroforce herotype skilltarget", ".png",
                 [](const Subject& kind) { return medallion(emblem(kind.motif), kind.colourOr(wine)); });
});

} // namespace
} // namespace art
