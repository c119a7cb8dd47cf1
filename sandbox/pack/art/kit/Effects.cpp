/*
 * Paints a single frame of an animation from nothing but its kind, colour and time; no state
 * passes from one frame to the next. `effectFrame` looks the kind up, moves the origin to the
 * middle of the canvas and runs one method of Effect. That method turns the time into the ages of
 * its parts with `phase`, lets them grow and fade with `swell`, and draws them, often through the
 * shared `cut`, `ring`, `burst` and `embers`. The finished frame is then laid over its own halo.
 */
#include "kit/Effects.h"

#include "kit/Noise.h"

#include <algorithm>
#include <map>
#include <numbers>

namespace art {
namespace {

/// Every frame throws the same dice, so a particle keeps its course from frame to frame.
class Effect {
public:
    Effect(Canvas& canvas, QColor colour, double time) : canvas(canvas), colour(vivid(colour)), time(time) {}

    void slash() {
        // The second cut starts at .18, while the first is still running until .7, and the burst
        // at .25 overlaps both.
        cut(path("M-110 -125 Q50 -60 105 120"), phase(0, .7), 34);
        cut(path("M125 -105 Q-40 -50 -120 100"), phase(.18, .9), 30);
        burst(phase(.25, 1), 140);
    }

    void sweep() {
        for (int i = 0; i < 3; ++i)
            cut(path("M-140 -20 C-110 70 150 60 130 -40").translated(0, i * 44 - 56), phase(i * .1, .75 + i * .1), 28);
        burst(phase(.3, 1), 150);
    }

    void thrust() {
        for (int i = 0; i < 7; ++i) {
            const QPointF hit(dice.between(10, 70), dice.between(-70, 70));
            const double age = phase(i * .07, .5 + i * .07);
            // The streak runs on past the hit, to 1.8 times its distance from the centre, while
            // the sparkle stays on the hit itself.
            cut(line({-150, hit.y() * .2 + 30}, hit * 1.8), age, 15);
            canvas.sparkle(hit, 46 * swell(age), lit(colour, .8));
        }
        burst(phase(.4, 1), 130);
    }

    void arrows() {
        for (int i = 0; i < 16; ++i) {
            const QPointF target(dice.between(-70, 125), dice.between(-10, 115));
            // Arrows leave .03 apart and take .28 to land and .27 to fade. The last one starts at
            // .45 and is gone exactly at 1.
            const double start = i * .03, flight = phase(start, start + .28), after = phase(start + .28, start + .55);
            // Skipping is harmless only after the target has been thrown; before that, the later
            // arrows would get other targets from frame to frame.
            if (flight <= 0 || after >= 1)
                continue;
            canvas->setOpacity(std::min(flight * 3, 1 - after));
            // The arrow comes in along (80, 110), whose slope is about 54 degrees, hence the turn.
            canvas.at(target - QPointF(80, 110) * (1 - flight), 54, 1, [&] {
                canvas.fill(tapered(line({-90, 0}, {}), 0, 9, 5), fade(colour, .55));
                canvas.stroke(line({-62, 0}, {}), parchment, 2.5);
                canvas.fill(path("M12 0 L-6 -6 L-3 0 L-6 6 Z M-50 0 L-62 -7 L-70 -7 L-62 0 L-70 7 L-62 7 Z"), ivory);
            });
            canvas.sparkle(target, 30 * swell(after), lit(colour, .6));
        }
    }

    void fire() {
        canvas.glow({0, 30}, 130 * swell(time), fade(colour, .8));
        // Each layer is narrower, smaller and paler than the one behind it and rises less: the
        // first climbs 165, the last 97. A flame lives for half the animation and drifts inwards
        // as it climbs.
        for (int layer = 0; layer < 3; ++layer)
            for (int i = 0; i < 22; ++i) {
                const double start = dice.between(0, .5), age = phase(start, start + .5),
                             x = dice.between(-105, 105) * (1 - layer * .22);
                const QColor tone = layer == 0 ? dim(colour, .15) : layer == 1 ? mix(colour, gold, .6) : lit(gold, .7);
                const double size = swell(age) * (1.25 - layer * .3) * (1 - std::abs(x) / 260);
                canvas.at({x * (1 - age * .35), 115 - age * (165 - layer * 34)}, dice.between(-16, 16), size, [&] {
                    canvas.fill(path("M0 20 C-40 14 -26 -26 -10 -40 C-8 -28 0 -52 6 -82 C14 -46 46 8 0 20 Z"),
                                vertical(-82, 22, {tone, fade(tone, .85), fade(tone, .1)}));
                });
            }
        embers();
    }

    void lightning() {
        // A second set of dice, which changes with time, bends the bolts: time .5 gives seed 4,
        // and a shape holds for a ninth of the animation. The shared dice still place the bolts,
        // so they do not wander.
        Dice flicker(unsigned(time * 9));
        for (int bolt = 0; bolt < 4; ++bolt) {
            const double strength = swell(phase(bolt * .1, .62 + bolt * .1)),
                         x = dice.between(-30, 30) + (bolt % 3 - 1) * 62;
            Path course({x * .5, -150});
            // The last bend is at y = 106, next to the centre of the ring on the ground.
            for (double y = -124; y < 115; y += 23)
                course.lineTo(x + flicker.between(-22, 22), y);
            canvas.glow(course.currentPosition(), 48 * strength, colour);
            canvas.stroke(course, fade(colour, strength * .6), 13 * strength);
            canvas.stroke(course, fade(ivory, strength * 2), 5 * strength);
        }
        ring({0, 105}, phase(.2, 1), .26);
    }

    void ice() {
        ring({0, 90}, phase(0, .8), .3);
        canvas->setOpacity(1 - phase(.72, 1));
        // From the outside in, so that the taller middle crystals overlap the outer ones. The
        // middle one grows first, to 1.05; the outermost start .16 later and reach .57.
        for (int i : {-4, 4, -3, 3, -2, 2, -1, 1, 0})
            canvas.at({i * 15.0, 100}, i * 14 + dice.between(-5, 5),
                      phase(std::abs(i) * .04, .25 + std::abs(i) * .04) * (1.05 - std::abs(i) * .12), [&] {
                          canvas.fill(path("M-14 0 L-24 -140 L0 -215 L24 -140 L14 0 Z"),
                                      vertical(-215, 0, {ivory, lit(colour, .4), fade(dim(colour, .3), .7)}));
                          canvas.fill(path("M0 -215 L24 -140 L14 0 L2 0 L5 -136 Z"), fade(azure, .5));
                      });
        // Otherwise the burst would fade along with the crystals.
        canvas->setOpacity(1);
        burst(phase(.45, 1), 150);
    }

    void water() {
        for (int i = 0; i < 3; ++i) {
            const double age = phase(i * .12, .76 + i * .12);
            canvas->setOpacity(std::min(1.0, swell(age) * 2));
            canvas.at({-40 + age * 80, 70.0 + i * 26}, 0, (.5 + .5 * swell(age)) * (1 - i * .16), [&] {
                const Path crest = path("M-120 0 C-80 -40 -70 -170 30 -170 C80 -168 100 -120 70 -96");
                Path wave = crest;
                // The second curve begins where the crest ends, so joining them gives one outline
                // to fill.
                wave.connectPath(path("M70 -96 C60 -130 0 -120 10 -70 Q30 -10 120 0"));
                canvas.fill(wave, vertical(-170, 4, {lit(colour, .4), dim(colour, .2), fade(dim(colour, .4), .1)}));
                for (int foam = 8; foam <= 30; ++foam)
                    canvas.fill(
                        circle(crest.pointAtPercent(foam / 30.0) + polar(5, foam * 130), dice.between(2, foam * .42)),
                        ivory);
            });
        }
    }

    void wind() {
        for (int i = 0; i < 13; ++i) {
            // Thirteen rings from the ground up, each 19 higher and wider than the last, make the
            // funnel.
            const double radius = (22 + i * 8.5) * (.5 + .5 * swell(time)), y = 122 - i * 19;
            const QRectF orbit(std::sin(time * 9 + i * .5) * 12 - radius, y - radius * .24, 2 * radius, radius * .48);
            Path gust;
            const double angle = time * 1100 + i * 75;
            // Without this move the arc would be joined to the origin by a straight line.
            gust.arcMoveTo(orbit, angle);
            gust.arcTo(orbit, angle, 250);
            canvas.fill(tapered(gust, 0, 12, 0), fade(i % 2 ? colour : lit(colour, .8), swell(time) * 1.3));
        }
        embers();
    }

    void quake() {
        ring({0, 80}, phase(.2, .9), .32);
        for (int i = 0; i < 12; ++i) {
            const double start = i * .025, fall = phase(start, start + .3), after = phase(start + .3, start + .7);
            const QPointF hit(dice.between(-95, 95), dice.between(30, 100)),
                bounce(hit.x() * .4 * after, -70 * swell(after));
            const double size = dice.between(.5, 1.15) * (1 - after * .6);
            canvas.glow(hit, 55 * swell(after), fade(colour, .7));
            canvas->setOpacity(std::min({fall * 4, (1 - after) * 3, 1.0}));
            // Squaring `fall` makes the rock speed up: halfway through the fall it still has 120
            // of its 160 to go.
            canvas.at(hit + bounce - QPointF(20, 160) * (1 - fall * fall), i * 50 + time * 200, size, [&] {
                canvas.solid(path("M-24 -8 L-10 -25 L14 -22 L27 0 L14 23 L-16 20 Z"), mix(wood, steel, .35),
                             {.strength = 1});
            });
            // Full opacity again for the glow of the next rock.
            canvas->setOpacity(1);
        }
        burst(phase(.3, 1), 130);
    }

    void roar() {
        for (int i = 0; i < 4; ++i)
            ring({}, phase(i * .12, .64 + i * .12), 1);
        canvas.rays({}, 155 * swell(time), lit(colour, .5), 18, time * 40);
        burst(phase(.1, .9), 150);
    }

    void aura() {
        // The first ring stays at the feet; the others rise with time, the last by 160.
        for (int i = 0; i < 3; ++i)
            ring({0, 100 - time * i * 80}, phase(i * .12, .76 + i * .12), .26);
        for (int i = 0; i < 16; ++i) {
            const double x = dice.between(-90, 90), start = dice.between(0, .4);
            cut(line({x, 110}, {x, dice.between(-150, -40)}), phase(start, start + .6), 8);
        }
        embers();
    }

private:
    // The share of a stretch of the animation that has passed, held within 0 and 1: at time .45,
    // `phase(0, .9)` is .5. The two ends must differ, as their distance is the divisor.
    double phase(double from, double to) const { return std::clamp((time - from) / (to - from), 0.0, 1.0); }
    // Rises from 0 to 1 at half the age and sinks back to 0, so parts appear and vanish without a
    // jump.
    static double swell(double age) { return std::sin(age * std::numbers::pi); }

    /// A streak that runs along the course and thins away.
    void cut(const Path& course, double age, double width) {
        if (age <= 0 || age >= 1)
            return;
        // The head gets to the end at an age of about .36, and the tail sets off at about .47. At
        // .2 the streak covers the first 56 percent of the course; near the end only the last 5
        // percent are left.
        const double head = std::min(1.0, age * 2.8), tail = std::max(0.0, age * 1.8 - .85);
        Path part(course.pointAtPercent(tail));
        for (int i = 1; i <= 24; ++i)
            part.lineTo(course.pointAtPercent(std::min(1.0, tail + (head - tail) * i / 24)));
        canvas.fill(tapered(part, 0, width * swell(age), 0), fade(colour, .85));
        canvas.fill(tapered(part, 0, width * swell(age) * .45, 0), ivory);
    }

    void ring(QPointF centre, double age, double flatness) {
        // The root makes the ring quick at first: a quarter of its age brings it to half its full
        // radius of 140.
        const double radius = 140 * std::sqrt(age);
        canvas.stroke(oval(centre, radius, radius * flatness), fade(colour, swell(age) * .8), 14 * (1 - age));
        canvas.stroke(oval(centre, radius, radius * flatness), fade(ivory, swell(age)), 4 * (1 - age));
    }

    // The flash in the middle is over at an age of about .59, while the sparks fly on, slowing
    // down, until 1.
    void burst(double age, double reach) {
        canvas.sparkle({}, reach * .6 * swell(std::min(1.0, age * 1.7)), lit(colour, .85));
        for (int i = 0; i < 22; ++i) {
            const QPointF course = polar(dice.between(.5, 1) * reach, dice.between(0, 360)) * std::sqrt(age);
            canvas.stroke(line(course * .82, course), fade(lit(colour, .6), swell(age)), 3 * (1 - age) + .5);
        }
    }

    void embers() {
        for (int i = 0; i < 20; ++i) {
            // Starting by .5 at the latest and living for .5, every ember is out when the
            // animation ends.
            const double start = dice.between(0, .5), age = phase(start, start + .5);
            canvas.sparkle({dice.between(-125, 125), dice.between(20, 120) - age * 150}, 9 * swell(age),
                           lit(colour, .7));
        }
    }

    Canvas& canvas;
    QColor colour;
    double time;
    Dice dice{11};
};

} // namespace

QImage effectFrame(const QString& kind, QColor colour, double time) {
    // A new kind needs a method of Effect and an entry here; an unknown one throws before anything
    // is drawn.
    static const std::map<QString, void (Effect::*)()> kinds{
        {"slash", &Effect::slash},   {"sweep", &Effect::sweep}, {"thrust", &Effect::thrust},
        {"arrows", &Effect::arrows}, {"fire", &Effect::fire},   {"lightning", &Effect::lightning},
        {"ice", &Effect::ice},       {"water", &Effect::water}, {"wind", &Effect::wind},
        {"quake", &Effect::quake},   {"roar", &Effect::roar},   {"aura", &Effect::aura},
    };
    if (!kinds.contains(kind))
        throw std::runtime_error("no such effect: " + kind.toStdString());
    Canvas canvas(320, 320);
    canvas->translate(160, 160);
    Effect effect(canvas, colour, time);
    (effect.*kinds.at(kind))();
    const QImage sharp = canvas.done();

    // The halo goes underneath, so the blur does not soften the frame itself.
    Canvas lighted(halo(sharp, fade(vivid(colour), .7), 10, 1.3));
    lighted->drawImage(0, 0, sharp);
    return lighted.done();
}

} // namespace art
