/*
 * Draws people, and the frames, grounds and words of the grades and classes. A person's figure is
 * found by the subject's name, while the grade picks the colours. The standing figure serves as a
 * picture of its own, as a shadow and as the glowing form of a soul, whose subject is already its
 * hero when that was found.
 */
#include "kit/Cast.h"
#include "kit/Memo.h"
#include "records/Painters.h"

namespace art {
namespace {

QImage standing(const Subject& subject) {
    static Memo memo;
    // The name is the key, so subjects of the same name share one figure, and the shadow does not
    // draw it anew.
    return memo(subject.name, [&] { return fullFigure(figureOf(subject.name)); });
}

QImage head(const Subject& subject) {
    // The grade -1 means none and must not reach gradeColour.
    Canvas canvas(cellGround(subject.grade < 0 ? iron : dim(gradeColour(subject.grade), .1)));
    canvas->drawImage(0, 0, bust(figureOf(subject.name)));
    return canvas.done();
}

const PainterSet set([](Painters& painters) {
    painters.add("hero npc worldboss", ".png", head);
    painters.add("hero npc", "_pic.png", standing);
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
    painters.add("heroquality", ".png", [](const Subject& grade) { return pedestal(gradeColour(grade.grade)); });
    painters.add("herogrowup", "_txt.png", [](const Subject& growth) {
        // Uuids below 4 take the colour of the grade with that number, later ones steel.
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
