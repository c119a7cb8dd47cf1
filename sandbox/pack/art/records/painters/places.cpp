/*
 * Draws scenes, activity cards, war maps, battle markers and technologies. For landscapes and
 * cards the motif is read word by word: a site, a sky, then a figure or an emblem. Technologies
 * use the whole motif as the name of a cast emblem. Finished activity cards are remembered, since
 * the plain and the black picture both start from one.
 */
#include "kit/Buildings.h"
#include "kit/Cast.h"

#include "kit/Maps.h"
#include "kit/Memo.h"
#include "output/Output.h"
#include "records/Painters.h"

namespace art {
namespace {

/// A place's motif is a site and a sky, and perhaps an emblem: "camp night drum".
Scenery sceneryOf(const Subject& place) {
    // The index in these lists is cast to Site and Sky, so the words must keep the order of the
    // enumerators.
    static const QStringList sites{"wilds", "palace", "wall", "arena", "camp", "river", "grove", "peaks"};
    static const QStringList skies{"dawn", "day", "dusk", "night", "storm", "fire", "snow", "spirit"};
    // "camp night drum" gives site 4 and sky 3. A missing word is looked up as empty text, gives
    // -1 and fails below.
    const qsizetype site = sites.indexOf(place.motif.section(' ', 0, 0)),
                    sky = skies.indexOf(place.motif.section(' ', 1, 1));
    if (site < 0 || sky < 0)
        fail("the motif of " + place.id + " names no site and sky: " + place.motif);
    // The rear row of fighters stands high on the screen, and needs ground under its feet.
    return {Site(site), Sky(sky), place.id,
            place.id.startsWith("scene_battle") || place.id.startsWith("scene_drama") ? 150 : 0};
}

QImage backdrop(const Subject& scene) {
    // "map" is no site, so it has to be caught before sceneryOf, which would fail on it.
    return scene.motif == "map" ? warMap(scene.id, jade, {}) : landscape(sceneryOf(scene));
}

QImage drawActivityCard(const Subject& activity) {
    // All from the third word on, so a name may hold blanks. The cast is asked first; only an
    // emblem takes the activity's colour.
    const QString shown = activity.motif.section(' ', 2);
    const QImage picture = isInCast(shown) ? fullFigure(figureOf(shown)) : padded(emblem(shown, activity.colour), 40);
    Canvas canvas(sceneCard(sceneryOf(activity), {390, 570}, picture, {20, 100, 350, 440}));
    canvas.place(ribbon(activity.name, lacquer, {480, 108}), {10, 30, 370, 84});
    return canvas.done();
}

QImage activityCard(const Subject& activity) {
    static Memo memo;
    // Keyed by the id, under which name, motif and colour are the same for both pictures.
    return memo(activity.id, [&] { return drawActivityCard(activity); });
}

/// A battle's marker, closed above and open below: a camp, a gate or a keep.
QImage marker(int rank) {
    Canvas canvas(168, 200);
    canvas.solid(oval({84, 172}, 78, 22), dim(mix(jade, bronze, .6), .2), {.depth = 5});
    // Painted from back to front: the ground, the flag, then the building that covers the foot of
    // the pole.
    canvas.at({rank == 0 ? 112.0 : 116.0, 160}, 0, .6, [&] {
        warFlag(canvas, rank == 0 ? 170 : 225, rank == 0 ? azure : rank == 1 ? violet : lacquer, {});
    });
    if (rank == 0) {
        canvas.at({82, 180}, 0, .88, [&] { tent(canvas, {}); });
    } else {
        // Ranks 1 and 2 share the keep and its rampart, and differ in size, width and colour.
        canvas.at({84, 134}, 0, rank == 1 ? .8 : .72,
                  [&] { hall(canvas, rank == 1 ? 110 : 150, rank, {}, rank == 1 ? teal : gold); });
        canvas.at({84, 182}, 0, .62, [&] { rampart(canvas, 200, 72, {}); });
    }
    // Cut to 168 by 200 again, so that both halves of the strip have the size of the canvas.
    const QImage open = outlined(canvas.done(), 2).copy(3, 3, 168, 200);
    return strip({toned(open, dim(steel, .35)), open});
}

QImage chartStars(const Subject&) {
    std::vector<QImage> frames;
    for (QColor colour : {iron, vivid(azure), vivid(amber)}) {
        Canvas canvas(72, 72);
        canvas.glow({36, 36}, 36, colour);
        canvas.fill(star({36, 36}, 20, 8, 8), lit(colour, .5));
        // The iron star is the unlit one, and gets a sparkle of 16 instead of 34.
        canvas.sparkle({36, 36}, colour == iron ? 16 : 34, lit(colour, .9));
        frames.push_back(canvas.done());
    }
    return strip(frames);
}

QImage constellation(const Subject& tech) {
    const QColor colour = tech.colourOr(azure);
    Canvas canvas(640, 720);
    canvas.place(starDial(colour), canvas.area());
    // Holds for whatever is placed afterwards: the dial above stays at full strength, the emblem
    // becomes faint.
    canvas->setOpacity(.42);
    canvas.place(glowing(cast(tech.motif, lit(colour, .3)), 10, vivid(colour)), {120, 160, 400, 400});
    return canvas.done();
}

QImage formation(const Subject& tech) {
    Canvas canvas(starField(tech.id, tech.colourOr(azure)));
    canvas->setOpacity(.5);
    // The dial reaches from x = -330 to 310, so its left part is cut off by the edge.
    canvas.bothSides(640, [&] { canvas.place(starDial(tech.colourOr(azure)), {-330, 260, 640, 640}); });
    return canvas.done();
}

const PainterSet set([](Painters& painters) {
    painters.add("scene", ".jpg", backdrop);
    painters.add("activity", ".png", activityCard);
    painters.add("activity", "_black.png", [](const Subject& activity) { return toned(activityCard(activity), iron); });

    painters.add("war", ".png", [](const Subject& war) { return ribbon(war.name, lacquer, {495, 136}); });
    painters.add("warscene", ".jpg", [](const Subject& map) { return warMap(map.id, map.colourOr(jade), map.points); });
    // The three ranks give "_type0.png" to "_type2.png". The rank is captured by value because the
    // painter outlives the loop.
    for (int rank = 0; rank < 3; ++rank)
        painters.add("warscene", QString("_type%1.png").arg(rank), [rank](const Subject&) { return marker(rank); });

    painters.add("tech", ".png", [](const Subject& tech) { return medallion(cast(tech.motif), tech.colourOr(azure)); });
    painters.add("tech", ".jpg", [](const Subject& tech) { return onGround(cast(tech.motif), tech.colourOr(azure)); });
    painters.add("tech", "_bg.png", constellation);
    painters.add("tech", "_bg.jpg", formation);
    // The shared file has no id in its name, so its whole name is the ending.
    painters.add("tech", "tech.png", chartStars);
});

} // namespace
} // namespace art
