/*
 * Draws skills as moments of an effect. The first word of the motif names the effect, the rest an
 * emblem that may lie over it. The still pictures take one moment, and skillClip takes a row of
 * them for the clip.
 */
#include "kit/Effects.h"
#include "records/Painters.h"

namespace art {
namespace {

/// A skill's motif is an effect, and perhaps an emblem for its icon: "slash glaive".
QImage moment(const Subject& skill, double time) {
    return effectFrame(skill.motif.section(' ', 0, 0), skill.colourOr(amber), time);
}

QImage sign(const Subject& skill) {
    Canvas canvas(moment(skill, .48));
    if (const QString thing = skill.motif.section(' ', 1); !thing.isEmpty())
        canvas.place(shadowed(emblem(thing), 6), inset(canvas.area(), 44));
    return canvas.done();
}

QImage icon(const Subject& skill) {
    Canvas canvas(cellGround(dim(skill.colourOr(amber), .35)));
    // The negative inset makes the sign larger than the cell, so it runs over the edge.
    canvas.place(sign(skill), inset(canvas.area(), -8));
    return canvas.done();
}

const PainterSet set([](Painters& painters) {
    painters.add("skill", ".jpg", icon);
    painters.add("skill", "_extreme.png", sign);
    painters.add("skill", ".gfx", sign);
});

} // namespace

std::vector<QImage> skillClip(const Subject& skill) {
    constexpr int count = 18;
    std::vector<QImage> frames;
    // Times run from 1/19 to 18/19, leaving out 0 and 1, the two ends of the effect.
    for (int frame = 1; frame <= count; ++frame)
        frames.push_back(moment(skill, frame / (count + 1.0)));
    return frames;
}

} // namespace art
