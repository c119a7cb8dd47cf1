/*
 * Draws the ring of trigrams for a set's fragments and adds it to the skins, along with three
 * captions for the gear screens.
 */
#include "skins/Skins.h"

namespace art {
namespace {

/// The ring of trigrams on which a set's fragments stand.
QImage fragmentRing() {
    Canvas canvas(480, 480, 1.5);
    const QPointF centre(240, 240);
    canvas.fill(circle(centre, 236), radial(centre, 236, {fade(night, .75), fade(night, .6), fade(night, .5), clear}));
    canvas.rays(centre, 170, fade(gold, .35), 16);
    canvas.wire(circle(centre, 196), 4);
    canvas.wire(circle(centre, 164), 2, bronze);
    for (int trigram = 0; trigram < 16; ++trigram)
        canvas.at(centre, trigram * 22.5, 1, [&] {
            for (int bar = 0; bar < 3; ++bar) {
                // A set bit leaves a gap of 4 on both sides of the middle and so breaks the bar; a
                // clear bit keeps it whole. Trigram 5, binary 101, has its first and third bars
                // broken. Just three bits are read, so 8 to 15 repeat 0 to 7 on the opposite side
                // of the ring.
                const double y = 173 + 7 * bar, gap = trigram >> bar & 1 ? 4 : 0;
                canvas.bothSides(0, [&] { canvas.stroke(line({gap, y}, {15, y}), gold, 3); });
            }
        });
    return canvas.done();
}

const Feature feature([](Skins& skins) {
    skins.words("png.dialog.txt.", "装备列表 选择装备 一键出售");
    skins.add("png.dialog.残章法阵", DRAW(fragmentRing()));
});

} // namespace
} // namespace art
