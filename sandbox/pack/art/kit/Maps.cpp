/*
 * Paints two seeded landscapes and a fixed dial. The map and the sky draw their chances from one
 * Dice, so an added, dropped or reordered roll changes what follows it. Both begin with the same
 * blurred wash and are then painted in layers; the map also notes where its river and road run, so
 * that the scenery keeps clear of them.
 */
#include "kit/Maps.h"

#include "kit/Buildings.h"
#include "kit/Lettering.h"
#include "kit/Ornaments.h"

#include <algorithm>

namespace art {
namespace {

/// Soft patches of colour, made small and enlarged.
QImage wash(Dice& dice, QColor low, QColor high) {
    QImage small(320, 180, QImage::Format_ARGB32_Premultiplied);
    const auto shift = float(dice.between(0, 512));
    // The factor 1.5 flattens the patches, and `* 2 - .5` stretches the middle of the noise: .25
    // or less gives `low`, .5 an even mix, .75 or more `high`.
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            small.setPixel(
                x, y,
                mix(low, high, std::clamp(noise(shift + float(x), shift + float(y) * 1.5f) * 2 - .5, 0.0, 1.0)).rgb());
    return small.scaled(1280, 720, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A smooth curve through each stop. Handles are a sixth of the line between a stop's two
// neighbours, so adjoining pieces share a tangent; an end stop stands in for its missing
// neighbour. For (0, 0), (60, 0), (120, 60) the first handles are (10, 0) and (40, -10).
Path through(const QList<QPointF>& stops) {
    Path course(stops.value(0));
    for (qsizetype i = 1; i < stops.size(); ++i) {
        const QPointF before = stops.value(i - 2, stops[i - 1]), after = stops.value(i + 1, stops[i]);
        course.cubicTo(stops[i - 1] + (stops[i] - before) / 6, stops[i] - (after - stops[i - 1]) / 6, stops[i]);
    }
    return course;
}

void mountain(Canvas& canvas, Dice& dice, QColor land) {
    for (const auto& [x, size] : {std::pair{-32., .7}, {0., 1.}, {36., .6}})
        canvas.at({x, std::abs(x) * .2}, 0, size * dice.between(.85, 1.15), [&] {
            const Path ridge =
                path("M-52 0 Q-36 -18 -28 -42 L-19 -46 Q-12 -78 0 -82 Q12 -76 17 -52 L27 -44 Q34 -16 54 0");
            const QColor rock = mix(teal, land, .35);
            // Fades out at the foot, so that the peak rises from the ground without a hard base.
            canvas.fill(ridge, vertical(-82, 2, {dim(rock, .3), rock, mix(land, parchment, .3), fade(land, 0)}));
            canvas.fill(path("M0 -82 Q12 -76 17 -52 L27 -44 Q34 -16 54 0 L10 0 Q-4 -24 6 -42 Q-4 -60 0 -82 Z"),
                        vertical(-82, 0, {fade(ink, .45), fade(ink, 0)}));
            canvas.stroke(ridge, vertical(-82, 0, {ink, fade(ink, .6), fade(ink, 0)}), 1.8);
        });
}

void copse(Canvas& canvas, Dice& dice, QColor land) {
    for (int i = 0; i < 5; ++i) {
        const Path fir =
            mirrored(path("M0 -26 L6 -15 L3 -15 L9 -4 L1 -4 L1 0")).translated(dice.between(-26, 26), i * 4 - 10);
        canvas.fill(fir, dim(mix(jade, land, .35), dice.between(.25, .55)));
        canvas.stroke(fir, fade(ink, .5), .8);
    }
}

} // namespace

QImage warMap(const QString& seed, QColor land, const QList<QPointF>& stops) {
    Dice dice(seed);
    land = mix(land, QColor(0xb8a068), .62);
    Canvas canvas(wash(dice, dim(land, .15), mix(land, parchment, .6)));

    QList<QPointF> bends;
    const double slope = dice.oneOf({-.3, .3});
    // Eight bends from x = -60 to 1340, so that both ends of the river lie outside the picture.
    for (double x = -60; x < 1500; x += 200)
        bends.append({x, 380 + (x - 640) * slope + dice.between(-90, 90)});
    const Path river = through(bends), road = through(stops);
    canvas.stroke(river, fade(parchment, .5), 58);
    canvas.stroke(river, dim(teal, .3), 43);
    canvas.stroke(river, mix(teal, steel, .3), 40);
    canvas.stroke(river, mix(teal, steel, .45), 22);
    QList<QPointF> keptFree;
    // The ripple reads `last()` while that is still the river's point, so the road's point has to
    // be appended after it.
    for (int i = 0; i <= 90; ++i) {
        keptFree.append(river.pointAtPercent(i / 90.0));
        canvas.stroke(
            path("M-8 0 Q-4 -4 0 0 Q4 -4 8 0").translated(keptFree.last() + QPointF(0, dice.between(-12, 12))),
            fade(ivory, .45), 1.2);
        if (stops.size() > 1)
            keptFree.append(road.pointAtPercent(i / 90.0));
    }
    canvas.stroke(road, fade(umber, .3), 21);
    canvas.stroke(road, mix(parchment, land, .25), 16);
    canvas->strokePath(road, QPen(lacquer, 4, Qt::DotLine, Qt::RoundCap));

    // Runs downwards so that nearer things cover those behind, and past the lower edge so that
    // peaks whose feet lie outside still show.
    for (double y = 50; y < 780; y += 1.7) {
        const QPointF at(dice.between(0, 1280), y);
        double room = 1000;
        for (QPointF taken : keptFree)
            room = std::min(room, QLineF(taken, at - QPointF(0, 20)).length());
        // High ground is likelier far from river and road: at a room of 90 the noise must exceed
        // .52, at 360 only .22.
        const bool hilly = noise(float(at.x() * .3), float(y * .3 + slope * 300)) + room / 900 > .62;
        // `room` also limits the size, to .6 at 78. Later conditions roll dice only when reached,
        // so their order is part of the picture.
        if (room > 72 && hilly)
            canvas.at(at, 0, std::min(room / 130, dice.between(.7, 1.3)), [&] { mountain(canvas, dice, land); });
        else if (room > 60 && dice.below(14) == 0)
            canvas.at(at, 0, .32, [&] { hall(canvas, 150, 1 + dice.below(3), {land, .15}); });
        else if (room > 48 && dice.below(2) == 0)
            canvas.at(at, 0, 1, [&] { copse(canvas, dice, land); });
    }
    canvas.fill(radial({640, 360}, 780, {clear, clear, fade(umber, .18), fade(ink, .75)}));
    return mottled(canvas.done(), .14);
}

QImage starField(const QString& seed, QColor colour) {
    Dice dice(seed);
    Canvas canvas(wash(dice, 0x080a1c, mix(0x141838, colour, .2)));
    canvas.glow({640, 370}, 480, fade(colour, .2));
    for (int i = 0; i < 500; ++i) {
        const QPointF at(dice.between(0, 1280), dice.between(0, 720));
        if (i < 14)
            canvas.sparkle(at, dice.between(4, 9), fade(ivory, .7));
        else
            canvas.fill(circle(at, dice.between(.4, 1.3)), fade(ivory, dice.between(.15, .8)));
    }
    return canvas.done();
}

QImage starDial(QColor colour) {
    Canvas canvas(640, 640);
    const QColor engraved = fade(lit(colour, .3), .4);
    canvas.glow({320, 320}, 320, fade(colour, .25));
    for (double radius : {314, 307, 268, 216})
        canvas.stroke(circle({320, 320}, radius), engraved, radius > 310 ? 3 : 1.2);
    // Must hold 28 characters to match the angle below. They stand 276 to 300 from the centre,
    // between two rings.
    const QString mansions = "角亢氐房心尾箕斗牛女虚危室壁奎娄胃昴毕觜参井鬼柳星张翼轸";
    for (int i = 0; i < mansions.size(); ++i)
        canvas.at({320, 320}, i * 360.0 / 28, 1, [&] {
            canvas.fill(glyphsIn(mansions[i], {-12, -300, 24, 24}), engraved);
        });
    for (int trigram = 0; trigram < 8; ++trigram)
        canvas.at({320, 320}, trigram * 45, 1, [&] {
            // A set bit splits a bar, leaving a gap of 8, and bar 0 is the outermost: trigram 5,
            // binary 101, has only its middle bar whole.
            for (int bar = 0; bar < 3; ++bar)
                canvas.bothSides(0, [&] {
                    const double gap = trigram >> bar & 1 ? 4 : 0;
                    canvas.fill(box({gap, -257.0 + bar * 11, 28 - gap, 6}), engraved);
                });
        });
    return canvas.done();
}

} // namespace art
