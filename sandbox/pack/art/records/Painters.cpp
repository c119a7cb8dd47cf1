/*
 * Keeps the painters by table and file ending. Each PainterSet notes its function when it is
 * constructed; collect later runs the noted functions on a new Painters, in which find looks up
 * the painter for a picture.
 */
#include "records/Painters.h"

#include "output/Output.h"

namespace art {
namespace {

// A static inside a function exists on first use, whichever file's PainterSet is constructed
// first.
std::vector<void (*)(Painters&)>& sets() {
    static std::vector<void (*)(Painters&)> list;
    return list;
}

} // namespace

PainterSet::PainterSet(void (*define)(Painters&)) {
    sets().push_back(define);
}

Painters Painters::collect() {
    Painters painters;
    for (auto define : sets())
        define(painters);
    return painters;
}

void Painters::add(const QString& tables, const QString& ending, const Painter& painter) {
    for (const QString& table : tables.split(' '))
        if (!painters.try_emplace({table, ending}, painter).second)
            fail("two painters draw " + ending + " of " + table);
}

const Painters::Painter& Painters::find(const QString& table, const QString& ending) const {
    // The table's own painter goes before the one under "*"; the ending must match exactly in
    // both.
    for (const QString& key : {table, QString("*")})
        if (const auto found = painters.find({key, ending}); found != painters.end())
            return found->second;
    fail("no painter draws " + ending + " of " + table);
}

QImage emblemOf(const Subject& subject) {
    return emblem(subject.motif, subject.colour);
}

QImage onGround(const QImage& picture, QColor ground) {
    Canvas canvas(cellGround(ground));
    canvas.place(glowing(picture, 10, fade(lit(ground, .7), .55)), inset(canvas.area(), 9));
    return canvas.done();
}

} // namespace art
