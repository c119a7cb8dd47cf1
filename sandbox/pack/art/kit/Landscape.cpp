/*
 * Paints a seeded backdrop in two stages and returns it cropped to the wanted size. Sky, clouds,
 * ridges, ground and water are computed as pixels in one shared image, from far to near; that
 * image then moves into a canvas, where buildings, trees, weather and a darkened rim are drawn
 * over it. A small palette chosen by the sky colours both stages, so they match. The stages share
 * one dice, so an added, removed or reordered draw changes what comes after it, even for the same
 * seed. The work runs on a picture that is taller by the tilt, and the surplus is cut from its top
 * at the end.
 */
#include "kit/Landscape.h"

#include "kit/Buildings.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// In the uncropped painting. With a tilt of 100 the horizon ends up at row 400 of the result.
constexpr int width = 1280, horizon = 500;

struct Light {
    // The first three are the stops of the sky gradient from top to horizon. Haze is also the
    // colour that distance fades into, and rock the dark that things near by sink into.
    QColor zenith, middle, haze, sun, rock, ground;
    /// How far things near by sink into the dark.
    double gloom;
};

Light lightOf(Sky sky) {
    // The rows are picked by the value of the enum, so they must keep the order of Sky, and a new
    // sky needs its row here or the index runs past the end.
    static const Light lights[] = {
        {0x35507a, 0xc98f88, 0xf8d9a8, 0xfff2cc, 0x24384a, 0x5c5a3c, .15}, // Dawn
        {0x3673a8, 0x8fbccc, 0xe6ecd4, 0xfffbe6, 0x1c4c48, 0x5e7440, .05}, // Day
        {0x2c1c3a, 0xa8433a, 0xf6b262, 0xffe9b0, 0x2a1824, 0x5e3c26, .25}, // Dusk
        {0x070b1e, 0x162a52, 0x4a6c94, 0xe8f0ff, 0x08101e, 0x1c2a38, .45}, // Night
        {0x161c26, 0x46525e, 0xa4aca4, 0xd8dcd0, 0x141c20, 0x40443a, .3},  // Storm
        {0x14080a, 0x68160f, 0xee7428, 0xffd080, 0x1a0a0a, 0x40201a, .4},  // Fire
        {0x4a6484, 0x9cb0c6, 0xeef0f2, 0xffffff, 0x3c5068, 0xc4d0dc, .1},  // Snow
        {0x150f38, 0x5a3c8e, 0xdca8cc, 0xfff0e0, 0x1a1640, 0x3a3058, .28}, // Spirit
    };
    return lights[int(sky)];
}

// A smooth step from 0 to 1 that is flat at both ends. `from` and `to` must differ, because their
// distance is the divisor. For example, ramp(36, 56, 46) has t = .5 and gives .25 * 2 = .5.
float ramp(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

QRgb blend(QRgb from, QRgb to, float share) {
    // The share becomes 0 to 256 rather than 255, so that a share of 1 yields `to` exactly after
    // the shift by 8. Callers may pass shares outside 0 to 1 and rely on the clamp.
    const auto part = unsigned(std::clamp(share, 0.f, 1.f) * 256);
    const auto channels = [&](unsigned mask) {
        // Red and blue are weighted in one multiplication: the empty byte between them takes the
        // low bits of red, and the sum still fits 32 bits because the weights add up to 256. Going
        // from 0 to 255 at half share gives 255 * 128 / 256 = 127.
        return ((from & mask) * (256 - part) + (to & mask) * part) >> 8 & mask;
    };
    // Green goes separately, as it would run into its neighbours. Alpha is forced to opaque, so
    // the pixels keep no transparency.
    return 0xff000000 | channels(0xff00ff) | channels(0xff00);
}

class Painting {
public:
    explicit Painting(const Scenery& scenery) : scenery(scenery), light(lightOf(scenery.sky)), dice(scenery.seed) {}

    QImage paint() {
        // This has to come first: it creates the image that the following steps change in place.
        paintSky();
        paintClouds();
        // Peaks win over a tilt: their farthest ridge rises by up to 290 * 1.35 = 391 before the
        // side factor, a tilted view of another site only by 203.
        const float tall = scenery.site == Site::Peaks ? 1.35f : scenery.tilt ? .7f : 1;
        paintRidge(430, 290 * tall, .24f);
        paintRidge(470, 230 * tall, .46f);
        paintRidge(horizon + 10, 150 * tall, .72f);
        if (scenery.site == Site::River) {
            paintWater();
        } else if (scenery.site == Site::Peaks) {
            paintRidge(650, 300, .85f);
            paintRidge(800, 290, 1);
        } else {
            paintGround();
        }
        // The image is given away here, so nothing after this line may call row() or the steps
        // built on it.
        Canvas canvas(std::move(image));
        paintSite(canvas);
        paintWeather(canvas);
        // The centre is lowered by the tilt, so that the dark rim sits around row 330 once the top
        // is cut off.
        canvas.fill(radial({640, 330. + scenery.tilt}, 820, {clear, clear, fade(ink, .12), fade(ink, .62)}));
        return mottled(canvas.done(), .07).copy(0, scenery.tilt, width, height - scenery.tilt);
    }

private:
    // Valid only for 32 bits a pixel. Such rows have no padding, which is why the ridges and the
    // water may index from row(0) with y * width + x.
    QRgb* row(int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }
    // An offset into the noise, so that clouds and ridges each read a different stretch of it.
    float anywhere() { return float(dice.between(0, 512)); }
    // The darker the sky, the more the tint moves from halfway between haze and rock towards rock:
    // by .45 of the way at night, by .05 at day.
    Air far(double distance) const { return {mix(mix(light.rock, light.haze, .5), light.rock, light.gloom), distance}; }
    Air near(double shade = 0) const { return {light.rock, light.gloom + shade}; }

    void paintSky() {
        Canvas canvas(width, height);
        canvas.fill(vertical(0, horizon - 60, {light.zenith, light.middle, light.haze}));
        if (scenery.sky == Sky::Night || scenery.sky == Sky::Spirit)
            for (int i = 0; i < 220; ++i)
                canvas.fill(circle({dice.between(0, width), dice.between(0, 330)}, dice.between(.4, 1.3)),
                            fade(ivory, dice.between(.2, .9)));
        // The sun stands left or right of the middle, where the site goes. It takes over .7 of the
        // tilt, so a tilt of 100 lifts it by only 30 pixels in the cropped result.
        const QPointF sun(dice.oneOf({300., 420., 880., 990.}), dice.between(120, 170) + scenery.tilt * .7);
        canvas.glow(sun, 420, fade(mix(light.sun, light.haze, .5), .6));
        if (scenery.sky != Sky::Storm)
            canvas.fill(circle(sun, 52),
                        vertical(sun.y() - 52, sun.y() + 52, {light.sun, mix(light.sun, light.haze, .5)}));
        image = canvas.done();
    }

    void paintClouds() {
        // `cover` is the density at which clouds begin, so the lower value for storm and fire
        // closes the sky further.
        const float shift = anywhere(), cover = scenery.sky == Sky::Storm || scenery.sky == Sky::Fire ? .38f : .52f;
        const QRgb bright = mix(light.haze, light.sun, .4).rgb(), shade = mix(light.middle, light.zenith, .45).rgb();
        for (int y = 0; y < horizon; ++y) {
            QRgb* pixels = row(y);
            // The noise runs faster down the picture than across it, and faster still towards the
            // horizon: per pixel .6 at the top and about 1.7 at row 500, against .17 sideways.
            // Clouds therefore turn into flatter streaks with distance.
            const float v = shift + float(y) * (.6f + float(y) / 900);
            for (int x = 0; x < width; ++x) {
                const float u = shift + float(x) * .17f, density = noise(u, v);
                // Comparing the density with that a little lower down acts as lighting: at the
                // lower edge of a cloud it drops, which gives the bright tone, and at the upper
                // edge it grows, which gives the shade.
                const QRgb tone = blend(shade, bright, .25f + float(y) / 600 + (density - noise(u, v + 6)) * 3.5f);
                pixels[x] = blend(pixels[x], tone, ramp(cover, cover + .25f, density) * .75f);
            }
        }
    }

    /// A range of peaks that melts into mist at its foot. `weight` runs from far (0) to near (1).
    void paintRidge(float foot, float rise, float weight) {
        const float shift = anywhere(), lane = anywhere();
        const QColor body = mix(mix(light.haze, light.middle, .45), light.rock, weight);
        const QRgb dark = mix(body, light.rock, .45).rgb(), bright = mix(body, light.haze, .34).rgb();
        const QRgb mist = mix(light.haze, light.middle, .2 + weight * .35).rgb();
        auto* pixels = row(0);
        for (int x = 0; x < width; ++x) {
            const float u = shift + float(x) * .42f;
            // The middle stays low, which leaves room for the site.
            const float sides = .55f + .55f * ramp(60, 560, std::abs(float(x) - 640));
            // The second noise is coarser and shapes the whole range, the first one its peaks.
            // With foot 430, rise 290 and both noises at .5, the bracket is about .59: the crest
            // lies near row 335 in the middle and near row 240 at the sides.
            const float top =
                foot - rise * sides * (.12f + .62f * ramp(.2f, .85f, noise(u, lane)) + .4f * noise(u * .3f, lane + 99));
            // Crests can rise above the picture and feet can lie below it, such as 800 for the
            // nearest peaks. Both limits keep the index inside the image.
            for (int y = std::max(0, int(top)); y < std::min(height, int(foot) + 70); ++y) {
                const float v = float(y), warp = noise(u * 1.3f, v * .8f + lane) * 46;
                // The difference of two samples to the right and left stands for the slope, so one
                // flank turns bright and the other dark. The warp bends these flanks so that they
                // don't run straight down.
                const float facing =
                    noise(u * 2 + warp + 3, v * .33f + lane) - noise(u * 2 + warp - 3, v * .33f + lane);
                const QRgb rock = blend(dark, bright, .35f + facing * 4.5f + (v - top) / 500);
                // The mist thickens from .62 of the rise above the foot to just below it. The
                // noise shifts that border by up to about 55 rows, which makes it drift instead of
                // forming a level band.
                const float fog =
                    ramp(foot - rise * .62f, foot + 24, v + (noise(u * .5f + lane, v * 1.3f) - .5f) * 110);
                QRgb& pixel = pixels[y * width + x];
                // The first factor smooths the crest: with top at 200.3, row 200 is covered by .7.
                // The second lets the ridge run out between 20 and 70 rows below its foot, so no
                // hard lower edge shows.
                pixel = blend(pixel, blend(rock, mist, fog * .92f),
                              std::min(v + 1 - top, 1.f) * (1 - ramp(foot + 20, foot + 70, v)));
            }
        }
    }

    void paintGround() {
        const QRgb dark = dim(light.ground, .5).rgb(), bright = lit(light.ground, .25).rgb();
        const QRgb mist = mix(light.haze, light.middle, .45).rgb();
        for (int y = horizon - 14; y < height; ++y) {
            QRgb* pixels = row(y);
            // The depth starts at 36 on the first row, so the divisions below never meet zero.
            // Dividing by it gives the perspective: 100 pixels span about 194 noise units on the
            // first row but 26 at row 720, so the pattern grows coarser towards the viewer.
            const float depth = float(y - horizon + 50), v = 42000 / depth;
            for (int x = 0; x < width; ++x) {
                const float u = float(x - 640) * 70 / depth;
                const QRgb earth = blend(dark, bright, noise(u, v) * 1.1f + noise(u * 7, v * 7) * .5f - .3f);
                pixels[x] =
                    blend(pixels[x], blend(mist, earth, .25f + ramp(30, 170, depth) * .75f), ramp(36, 56, depth));
            }
        }
    }

    // Mirrors what is already painted above the horizon, so the ridges must be finished first. It
    // replaces the pixels below the horizon entirely, including the feet of the ridges.
    void paintWater() {
        const QRgb deep = mix(light.zenith, light.rock, .5).rgb(), glint = light.haze.rgb();
        const QRgb* above = row(0);
        for (int y = horizon; y < height; ++y) {
            QRgb* pixels = row(y);
            const float depth = float(y - horizon);
            for (int x = 0; x < width; ++x) {
                const float wave = noise(float(x - 640) * 90 / (depth + 60), 190000 / (depth + 110)) - .5f;
                // Going up 1.7 rows for each row down squeezes the reflection: 100 rows below the
                // horizon shows row 329, give or take the wave. The upper limit keeps the source
                // out of the rows that this loop has already turned into water.
                const int source =
                    std::clamp(int(horizon - 1 - depth * 1.7f + wave * (20 + depth * .5f)), 0, horizon - 1);
                // Without this clamp a shift past the edge would read from the neighbouring row.
                const int across = std::clamp(x + int(wave * depth * .3f), 0, width - 1);
                pixels[x] = blend(blend(above[source * width + across], deep, .15f + depth / 420), glint,
                                  ramp(.17f, .34f, wave) * .4f);
            }
        }
    }

    void paintPaving(Canvas& canvas) {
        const QColor stone = near()(QColor(0x94, 0x86, 0x70));
        canvas.fill(box({0, 530, width, height - 530.}),
                    vertical(530, height, {mix(stone, light.haze, .25), dim(stone, .4)}));
        // Each row is 1.3 times as deep as the one before: 9, 11.7, 15.2 and so on.
        for (double y = 530, step = 9; y < height; y += step, step *= 1.3)
            for (int i = -18; i < 18; ++i) {
                // The column lines meet in a point at row 420. A slab is about 40 wide at row 530
                // and 108 at row 720, so 18 columns on either side already cover the width at the
                // back.
                const auto corner = [](int column, double at) { return QPointF(640 + column * (at - 420) * .36, at); };
                Path slab;
                // The polygon stays open on its left side. The stroke omits that side, and the
                // right side of the slab before supplies the joint.
                slab.addPolygon(QList{corner(i, y), corner(i + 1, y), corner(i + 1, y + step), corner(i, y + step)});
                canvas.fill(slab, fade(ink, dice.between(0, .14)));
                canvas.stroke(slab, fade(ink, .2), 1);
            }
    }

    void paintTrees(Canvas& canvas, QColor leaves, int count) {
        for (int i = 0; i < count; ++i) {
            // Trees go from far to near, so that nearer ones overlap those behind, and alternate
            // between left and right. The least distance from the middle grows too, which keeps
            // the site in view: tree 7 of 14 has nearness .5, stands 320 to 640 off the middle at
            // row 532 and has scale .65.
            const double nearness = double(i) / count,
                         x = 640 + (i % 2 ? 1 : -1) * dice.between(170 + nearness * 300, 640);
            canvas.at({x, 512 + nearness * nearness * 80}, 0, .3 + nearness * .7,
                      [&] { tree(canvas, dice, leaves, far(.7 - nearness * .5)); });
        }
    }

    void paintSite(Canvas& canvas) {
        // With a tilt of 100, something at row 722 is drawn at 822 and is back at 722 after the
        // cut. What stands higher isn't shifted and so moves up together with the ground.
        const auto put = [&](QPointF at, double scale, const std::function<void()>& draw) {
            // What stands on the lower edge stays there.
            canvas.at(at + QPointF(0, at.y() >= 720 ? scenery.tilt : 0), 0, scale, draw);
        };
        const auto pair = [&](QPointF at, double scale, const std::function<void()>& draw) {
            canvas.bothSides(640, [&] { put(at, scale, draw); });
        };
        // Lacquer is listed twice to make it twice as likely as each other cloth.
        const QColor pine = dim(jade, .3), cloth = dice.oneOf({lacquer, lacquer, azure, jade});
        const auto flags = [&](double y, double scale, std::initializer_list<double> places) {
            for (double x : places)
                put({x, y}, scale, [&] { warFlag(canvas, 170, cloth, near(), scale > .9 ? "帅" : ""); });
        };
        // Within a site the calls run roughly from back to front, and later ones cover earlier
        // ones, so their order matters.
        switch (scenery.site) {
        case Site::Palace:
            paintPaving(canvas);
            pair({130, 500}, .8, [&] { hall(canvas, 130, 5, far(.5)); });
            pair({290, 532}, 1, [&] { hall(canvas, 640, 1, far(.3), bronze); });
            put({640, 490}, 1.4, [&] { hall(canvas, 360, 2, near(), amber); });
            put({640, 552}, 1.2, [&] { terrace(canvas, 520, 52, near()); });
            pair({400, 610}, .9, [&] { brazier(canvas, near()); });
            pair({10, 722}, 1.9, [&] { tree(canvas, dice, rose, near(.1)); });
            return;
        case Site::Wall:
            flags(420, .6, {90, 260, 980, 1150});
            put({640, 400}, 1.15, [&] { hall(canvas, 320, 2, near(.08)); });
            put({640, 540}, 1, [&] { rampart(canvas, 1320, 132, near(.12)); });
            pair({500, 566}, .65, [&] { brazier(canvas, near()); });
            flags(730, 1.6, {40, 1150});
            return;
        case Site::Arena:
            paintPaving(canvas);
            put({640, 500}, 1, [&] { hall(canvas, 300, 2, far(.25)); });
            put({640, 536}, 1, [&] { terrace(canvas, 1300, 36, far(.2)); });
            flags(505, .75, {70, 230, 390, 850, 1010, 1170});
            canvas.fill(oval({640, 640}, 470, 70), fade(near()(lacquer), .6));
            for (double size : {1., .93, .45})
                canvas.stroke(oval({640, 640}, 470 * size, 70 * size), fade(near()(gold), .55), 3);
            pair({90, 660}, 1.3, [&] { brazier(canvas, near()); });
            return;
        case Site::Camp:
            // Stakes 9 wide at a distance of 11 leave narrow gaps, and the uneven feet keep the
            // fence from looking ruled.
            for (double x = 0; x < width; x += 11)
                canvas.fill(path("M0 0 L0 -34 L4.5 -44 L9 -34 L9 0 Z").translated(x, dice.between(520, 527)),
                            far(.5)(umber));
            pair({440, 535}, .7, [&] { tent(canvas, far(.4)); });
            pair({280, 548}, .9, [&] { tent(canvas, far(.3)); });
            flags(545, 1, {500, 770});
            put({640, 555}, 1.5, [&] { tent(canvas, near()); });
            pair({70, 610}, 1.5, [&] { tent(canvas, near(.1)); });
            pair({330, 610}, .85, [&] { brazier(canvas, near()); });
            return;
        case Site::River:
            // i * 5 % 6 runs through 0, 5, 4, 3, 2, 1, so each ship gets a lane of its own, 200
            // wide, though neighbours in the order lie apart. Squaring i brings the last ones
            // forward quickly: row 508 and scale .3 for the first, row 583 and scale 1.15 for the
            // last.
            for (int i = 0; i < 6; ++i)
                put({dice.between(80, 200) + i * 5 % 6 * 200, 508.0 + i * i * 3}, .3 + i * i * .034,
                    [&] { warShip(canvas, i < 4 ? far(.7 - i * .13) : near(.1)); });
            for (int i = 0; i < 120; ++i) {
                // Odd reeds grow within 220 pixels of the left edge and even ones within 220 of
                // the right, which leaves the water open.
                const double x = (i % 2 ? 0 : 1060) + dice.between(0, 220);
                Path reed({x, 725});
                reed.quadTo(x, 660, x + dice.between(-30, 40), dice.between(570, 680));
                canvas.fill(tapered(reed, 4, 3, 0), dim(light.rock, .3));
            }
            return;
        case Site::Grove:
            put({640, 530}, .9, [&] { hall(canvas, 150, 2, far(.25), teal); });
            paintTrees(canvas, lit(rose, .2), 14);
            pair({30, 720}, 2.3, [&] { tree(canvas, dice, lit(rose, .2), near()); });
            return;
        case Site::Peaks:
            // Hall and tree are placed relative to the crag's own origin, so they move along with
            // it. Their small y values also keep them clear of the shift for the lower edge.
            put({930, 560}, 1, [&] {
                canvas.solid(path("M-110 0 L104 -2 L120 40 L96 70 L130 190 L-150 190 L-108 90 L-126 44 Z"),
                             vertical(0, 170, {light.rock, mix(light.rock, light.middle, .5)}),
                             {.depth = 14, .strength = .25, .line = 0});
                put({}, .85, [&] { hall(canvas, 150, 5, near(.1), teal); });
                put({-92, 4}, .45, [&] { tree(canvas, dice, pine, near(.2)); });
            });
            put({60, 740}, 2.2, [&] { tree(canvas, dice, pine, near(.3)); });
            return;
        case Site::Wilds:
            put({dice.between(420, 860), 505}, .4, [&] { hall(canvas, 130, 5, far(.62)); });
            paintTrees(canvas, scenery.sky == Sky::Snow ? steel : pine, 12);
            flags(600, .85, {150, 1090});
            put({20, 740}, 2.2, [&] { tree(canvas, dice, pine, near(.3)); });
            return;
        }
    }

    void paintWeather(Canvas& canvas) {
        const Sky sky = scenery.sky;
        // A sky takes one branch and uses as many rounds as it needs: 110 flakes, streaks or
        // sparks, 40 sparks for Spirit, 7 birds for Dawn, Day and Dusk, and nothing at Night. The
        // birds squeeze the random position into a patch right of the middle, x from 700 to 956.
        for (int i = 0; i < 110; ++i) {
            const QPointF at(dice.between(0, width), dice.between(0, height));
            if (sky == Sky::Snow)
                canvas.glow(at, dice.between(2, 6), ivory);
            else if (sky == Sky::Storm)
                canvas.stroke(line(at, at + QPointF(-12, 44)), fade(steel, .2), 1);
            else if (sky == Sky::Fire || (sky == Sky::Spirit && i < 40))
                canvas.glow(at, dice.between(2, 6), lit(light.haze, .4));
            else if (sky != Sky::Night && i < 7)
                canvas.at({700 + at.x() * .2, 110 + at.y() * .14}, dice.between(-15, 15), dice.between(.5, 1), [&] {
                    canvas.fill(path("M-14 -4 Q-5 -8 0 0 Q5 -9 15 -6 Q5 -5 0 4 Q-5 -4 -14 -4 Z"),
                                fade(light.rock, .75));
                });
        }
    }

    Scenery scenery;
    // Reads the member above, so it has to stay declared after `scenery`: members are initialised
    // in the order of declaration.
    const int height = 720 + scenery.tilt;
    Light light;
    Dice dice;
    QImage image;
};

} // namespace

QImage landscape(const Scenery& scenery, QSize size) {
    // Scaling covers the whole target, and the surplus is cut evenly from both sides. For 720 by
    // 720 the picture stays 1280 wide and the copy starts at x = 280.
    const QImage whole =
        Painting(scenery).paint().scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return whole.copy({{(whole.width() - size.width()) / 2, (whole.height() - size.height()) / 2}, size});
}

} // namespace art
