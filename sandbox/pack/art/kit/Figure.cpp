/*
 * Builds a character out of filled vector shapes, painted one over another so that whatever comes
 * later hides what came before. Both entry points shift the origin to the body's axis, construct a
 * Body and call draw() once. Construction settles the pose, and the drawing methods then read the
 * joints, the tilt and the choice of weapon hand without changing them. Shapes are written for a
 * build of 1 and stretched sideways by widened(), except the arms and hands, which work the build
 * into their own measures, and the head, which keeps its proportions.
 */
#include "kit/Figure.h"

#include "kit/Head.h"
#include "kit/Ornaments.h"

#include <QLineF>

namespace art {
namespace {

// Joints in the figure's own units, with y growing downwards. The shoulders already include the
// build, because arms are drawn outside widened().
struct Arm {
    QPointF shoulder, elbow, hand;
};

/// Draws one figure from back to front. The origin is on the body's axis, at the top of the picture.
class Body {
public:
    // Keeps references to both arguments, so the canvas and the figure must outlive the Body. A
    // later change to the figure's weapon or build would not move the joints.
    Body(Canvas& canvas, const Figure& figure) : canvas(canvas), figure(figure) { pose(); }

    void draw() {
        widened([&] { drawBack(); });
        atHead([&] { drawBehindHead(canvas, figure); });
        widened([&] { robed() ? drawRobe() : drawWarrior(); });
        drawArm(rear);
        drawArm(front);
        // The shoulder plates follow the arms so that they cover the tops of the sleeves.
        if (figure.garb == Garb::Armour || figure.garb == Garb::HalfRobe)
            widened([&] { drawPauldrons(); });
        atHead([&] { drawHead(canvas, figure); });
        // The weapon goes over the body and head but under both hands, so the fingers close over
        // its grip.
        canvas.at(weaponInRear ? rear.hand : front.hand, tilt, 1,
                  [&] { drawWeapon(canvas, figure.weapon, figure.accent(), 186); });
        drawHand(rear.hand);
        drawHand(front.hand);
        // The shield takes whichever hand does not hold the weapon, and comes last to cover that
        // hand.
        if (figure.shield)
            drawShield(weaponInRear ? front.hand : rear.hand);
    }

private:
    bool robed() const { return figure.garb == Garb::Robe || figure.garb == Garb::Gown; }

    // Starts from one stance and lets the first matching case override parts of it. A pole arm
    // that is not on guard matches none and keeps the defaults. Since the bow is tested before the
    // general guard case, being on guard does not move it to the rear hand.
    void pose() {
        // The distance of each shoulder from the axis, build included: in armour 58 at build 1 and
        // 69.6 at build 1.2.
        const double side = (robed() ? 46 : 58) * figure.build;
        rear = {{-side, 212}, {-side - 40, 262}, {-side + 2, 298}};
        front = {{side, 212}, {side + 22, 266}, {112, 276}};
        tilt = 4;
        if (isPoleArm(figure.weapon) && figure.onGuard) {
            tilt = 33;
            front = {{side, 212}, {side + 32, 262}, {52, 286}};
            // The rear hand is placed 66 units from the front one in a direction tied to the tilt,
            // so both stay on the same shaft. Both tilt and front.hand must therefore be set
            // before this line.
            rear = {{-side, 212}, {-side - 8, 286}, front.hand + polar(66, 90 + tilt)};
        } else if (figure.weapon == Weapon::Bow) {
            front = {{side, 212}, {side + 36, 246}, {140, 250}};
            tilt = -4;
        } else if (figure.onGuard) {
            weaponInRear = true;
            rear = {{-side, 212}, {-side - 26, 258}, {-100, 304}};
            front = {{side, 212}, {side + 34, 264}, {side + 4, 292}};
            // Nearly half a turn, which brings the blade down beside the body.
            tilt = -156;
        } else if (!isPoleArm(figure.weapon)) {
            front.hand = {robed() ? 92.0 : 114.0, 258};
            tilt = 17;
        }
        // Applied after the cases above, so it replaces the rear arm of a robed figure at rest
        // whatever it carries, laying that hand before the body.
        if (robed() && !figure.onGuard)
            rear = {{-side, 212}, {-side - 22, 272}, {-8, 284}};
    }

    // Scales x alone about the body's axis, so heights do not depend on the build: at build 1.2 a
    // point at x 50 lands at 60 while its y stays. The save and restore keep the stretch from
    // reaching the head, weapon and hands.
    void widened(const std::function<void()>& draw) {
        canvas->save();
        canvas->scale(figure.build, 1);
        draw();
        canvas->restore();
    }

    // Both halves of the head go through here, so the hair behind and the face in front share one
    // place and one tilt.
    void atHead(const std::function<void()>& draw) {
        canvas.at({2, 138}, figure.garb == Garb::Gown ? -4 : 0, 1.02, draw);
    }

    /// Cloth, with folds that run from `root` to its edge.
    void drape(const Path& shape, QColor colour, QPointF root, double hem = 0) {
        const QRectF bounds = shape.boundingRect();
        canvas.solid(
            shape, vertical(bounds.top(), bounds.bottom(), {lit(colour, .1), dim(colour, .18)}),
            {.strength = .55, .pattern = [&](Canvas& on) {
                 // Every second point of the outline ends a fold, which leaves plain cloth between
                 // them.
                 const QPolygonF edge = pointsAlong(shape, 27);
                 for (int i = 1; i < edge.size(); i += 2) {
                     const QPointF end = edge[i];
                     // A fold starts 30% of the way to the edge, so the folds do not all meet in
                     // one knot at the root. With the root at (0, 0) and the end at (0, 100) it
                     // starts at (0, 30) and bends through the control point (7, 62).
                     Path fold(root * .7 + end * .3);
                     fold.quadTo(root * .35 + end * .65 + QPointF(7, -3), end);
                     on.fill(tapered(fold, 0, 4.5, 6), fade(dim(colour, .7), .3));
                     // A thinner light copy, 5 units to the left, makes the dark fold read as a
                     // ridge beside a groove.
                     on.fill(tapered(fold.translated(-5, 0), 0, 3, 1), fade(lit(colour, .6), .22));
                 }
                 // The hem's height is measured up from the lowest point of the shape: a hem of 44
                 // on cloth that ends at 420 covers 376 to 420. Zero leaves out both the band and
                 // the gold edge.
                 if (hem > 0) {
                     scales(on, {bounds.left(), bounds.bottom() - hem, bounds.width(), hem}, 15, fade(gold, .55));
                     on.stroke(shape, gold, 5);
                 }
             }});
    }

    // The trim is stroked over a wider dark line, 7.5 on 10, so a dark rim of 1.25 shows on each
    // side and parts it from the scales.
    void mail(const Path& shape) {
        canvas.solid(shape, figure.plates, {.strength = .95, .pattern = [&](Canvas& on) {
                                                scales(on, shape.boundingRect(), 11, fade(ink, .6));
                                                on.stroke(shape, fade(ink, .7), 10);
                                                on.stroke(shape, trim(), 7.5);
                                            }});
    }

    // Keeps the trim distinct from the plates. Gold plates are tested first, so even on a tunic
    // they get the red trim and not bronze.
    QColor trim() const {
        return figure.plates == gold ? dim(lacquer, .1) : figure.garb == Garb::Tunic ? bronze : gold;
    }

    void beastMask(QPointF centre, double scale) {
        canvas.at(centre, 0, scale, [&] {
            canvas.solid(mirrored(path("M0 -15 L8 -19 L13 -14 L22 -20 L21 -6 L25 2 L17 8 L13 18 L0 22")),
                         metal(-20, 34), {.depth = 4});
            // The features are drawn for one half and repeated across the axis, so their paths
            // need to describe a single side.
            canvas.bothSides(0, [&] {
                canvas.fill(path("M3 -2 L15 -9 L13 0 Z"), wine);
                canvas.fill(path("M0 9 L11 7 L8 15 L0 16 Z"), ink);
                canvas.fill(path("M4 8 L9 7 L7 14 Z"), ivory);
            });
            canvas.fill(oval({0, 4}, 4, 2.5), dim(gold, .6));
        });
    }

    void drawBack() {
        if (figure.backFlags)
            for (double angle : {-52, -30, 30})
                canvas.at({0, 240}, angle, 1, [&] {
                    // The pennant's outline is chosen by the sign of the angle, so it flies away
                    // from the body on either side.
                    const Path pennant = path(angle < 0 ? "M0 -170 Q-30 -150 -56 -112 Q-24 -116 0 -100 Z"
                                                        : "M0 -170 Q30 -150 56 -112 Q24 -116 0 -100 Z");
                    canvas.solid(pennant, figure.cloth,
                                 {.depth = 5, .pattern = [&](Canvas& on) { on.stroke(pennant, gold, 7); }});
                    canvas.wire(line({}, {0, -178}), 3, bronze);
                });
        // A gown takes precedence over a cape: its ribbons are drawn instead, and the cape's
        // colour still reaches them through accent().
        if (figure.garb == Garb::Gown)
            for (const char* curve : {"M-40 290 C-190 250 -110 60 -20 150", "M-56 290 C-170 330 -90 400 -186 440",
                                      "M60 290 C170 330 80 400 168 428"})
                canvas.solid(tapered(path(curve), 9, 21, 3), lit(figure.accent(), .3),
                             {.depth = 5, .strength = .5, .line = .8});
        else if (figure.cape.isValid())
            drape(path("M-52 190 C-100 226 -110 320 -160 392 Q-134 392 -126 412 Q-134 430 -142 440 Q-96 430 -70 450 "
                       "Q-10 432 40 446 "
                       "Q70 428 92 430 C84 340 80 250 52 190 Z"),
                  dim(figure.cape, .12), {-10, 170});
    }

    // Draws a leg at positive x; the caller mirrors it. A negative toe selects the other boot,
    // which is seen from a different side.
    void drawLeg(double toe) {
        drape(path("M4 320 L56 320 Q80 372 68 408 L30 410 Q10 380 4 320 Z"), dim(figure.cloth, .5), {30, 310});
        Path boot = path("M34 440 L66 440 L68 456 Q82 464 94 460 Q98 476 86 480 L34 480 Q30 460 34 440 Z");
        if (toe < 0)
            boot = path("M34 440 L66 440 Q80 462 78 476 Q52 486 28 478 Q26 460 34 440 Z");
        canvas.solid(boot, mix(ink, iron, .45), {.depth = 7, .pattern = [](Canvas& on) {
                                                     on.fill(box({20, 474, 90, 12}), parchment);
                                                 }});
        // Relies on the order of Garb, where Armour and HalfRobe come first. A value inserted
        // before HalfRobe would count as plated here and in drawArm().
        const bool plated = figure.garb <= Garb::HalfRobe;
        canvas.solid(path("M28 402 Q48 392 71 402 Q72 430 66 452 Q50 458 35 452 Q28 430 28 402 Z"),
                     plated ? figure.plates : dim(parchment, .3), {.strength = 1});
        canvas.wire(path(plated ? "M35 450 Q50 456 66 450 M51 412 L51 452" : "M30 412 L70 422 L33 434 L66 446"), 2.6,
                    plated ? trim() : umber);
        if (plated)
            canvas.solid(mirrored(path("M50 386 Q68 390 70 404 L50 420"), 50), gold, {.depth = 5});
    }

    void drawWarrior() {
        double toe = 1;
        // The first call sees 1 and the second -1, so the two legs get different boots although
        // the same code draws both.
        canvas.bothSides(0, [&] { drawLeg(std::exchange(toe, -1)); });
        drape(path("M-44 296 L44 296 Q70 340 80 388 Q40 404 0 392 Q-44 406 -86 390 Q-68 340 -44 296 Z"), figure.cloth,
              {0, 270});
        if (figure.garb != Garb::Tunic)
            canvas.bothSides(2, [&] { mail(path("M12 300 L48 298 Q70 330 78 366 Q52 384 22 380 Z")); });
        drape(mirrored(path("M4 300 L24 300 L26 396 L4 420"), 4),
              figure.garb == Garb::Tunic ? figure.accent() : figure.cloth, {4, 280}, 44);

        // One outline serves as bare skin, as cloth under a vest and as full mail, so the sash and
        // collar fit each of them.
        const Path torso = mirrored(path("M0 182 L24 184 L62 200 C68 240 54 270 46 304 L0 308"));
        if (figure.garb == Garb::Bare) {
            canvas.solid(torso, figure.skin, {.strength = .5});
            canvas.bothSides(4, [&] {
                canvas.stroke(path("M4 212 L4 290 M4 238 Q28 256 50 234 M8 264 L26 262 M8 281 L24 279"),
                              fade(wine, .45), 2);
            });
            canvas.solid(thick(path("M-48 200 Q-10 260 42 292"), 14), umber, {.depth = 3});
            beastMask({-10, 248}, .7);
        } else if (figure.garb == Garb::Tunic) {
            drape(torso, figure.cloth, {0, 320});
            mail(mirrored(path("M2 222 L26 222 L30 192 L44 196 Q42 236 52 248 L46 302 L2 304"), 2));
        } else {
            mail(torso);
            canvas.bothSides(3, [&] {
                canvas.solid(path("M3 206 L48 202 Q58 232 44 250 Q20 260 3 246 Z"), lit(figure.plates, .12),
                             {.depth = 11, .strength = 1});
                canvas.wire(path("M50 208 Q57 232 44 250 Q20 260 3 246"), 3, trim());
            });
            // The gem of radius 11 sits on a disc of radius 19, which leaves a metal ring 8 wide.
            canvas.solid(circle({4, 242}, 19), metal(220, 275), {.depth = 4});
            gem(canvas, {4, 242}, 11, mix(figure.accent(), steel, .25));
        }
        // The robe covers the mail on the negative x side, the same side whose shoulder plate
        // drawPauldrons() leaves out.
        if (figure.garb == Garb::HalfRobe) {
            drape(path("M-20 184 L-64 200 C-68 244 -54 274 -47 304 L44 304 C20 270 -8 236 -20 184 Z"), figure.cloth,
                  {-50, 180});
            canvas.wire(path("M-20 186 C-8 236 20 270 42 300"), 4.5);
            drape(path("M-46 300 L4 300 Q-6 380 -26 430 Q-66 430 -98 410 Q-74 350 -46 300 Z"), figure.cloth, {-20, 280},
                  36);
        }
        // The sash spans y 289 to 312 and hides the seam where the torso ends and the skirt
        // begins, so it has to follow both.
        drawSash(50);
        beastMask({4, 302}, figure.garb == Garb::Tunic ? .6 : 1);
        if (figure.garb != Garb::Bare)
            drape(path("M-36 176 Q0 190 38 176 L46 194 Q24 212 6 218 Q-26 212 -46 194 Z"), figure.accent(), {6, 226});
        else
            canvas.solid(box({-18, 166, 40, 30}, 12), dim(figure.skin, .15), {.line = 0});
    }

    // `half` is half the width of the belt. The cord stops 2 units short of each end: for 50 it
    // runs from -48 to 48.
    void drawSash(double half) {
        canvas.solid(tapered(path("M-38 304 C-62 330 -50 360 -76 384"), 8, 15, 5), figure.accent(), {.depth = 4});
        canvas.solid(box({-half, 289, 2 * half, 23}, 7), figure.accent(), {.depth = 5});
        canvas.wire(line({2 - half, 300}, {half - 2, 300}), 5);
    }

    // Works from the innermost layer outwards: under-skirt, neck, side panels, bodice, lapels,
    // apron and sash. Changing the order would let an inner layer show over an outer one.
    void drawRobe() {
        const bool gown = figure.garb == Garb::Gown;
        const QColor lining = gown ? lit(figure.accent(), .3) : figure.accent();
        if (!gown)
            for (double x : {-26, 40})
                canvas.solid(oval({x, 472}, 25, 9), mix(ink, iron, .45));
        drape(path("M-40 286 L40 286 C56 350 66 420 84 468 Q40 480 0 472 Q-60 482 -108 466 C-70 420 -56 350 -40 286 Z"),
              gown ? lit(figure.cloth, .55) : dim(parchment, .1), {0, 240});
        canvas.solid(box({-13, 166, 30, 44}, 10), mix(figure.skin, wine, .12), {.strength = .3, .line = .8});
        canvas.bothSides(2, [&] {
            drape(path("M10 292 L44 290 C60 340 72 400 92 446 Q62 462 34 456 Q16 380 10 292 Z"), figure.cloth,
                  {16, 250}, 46);
        });
        drape(mirrored(path("M2 214 L18 186 L54 200 C58 240 48 268 42 298 L2 300"), 2), figure.cloth, {0, 310});
        // The second lapel crosses the axis and is drawn over the first, as a wrapped robe closes.
        for (const char* lapel : {"M-19 186 Q-10 214 8 232", "M22 186 Q8 232 -28 270"}) {
            canvas.solid(thick(path(lapel), 12), lining, {.depth = 3, .line = .8});
            canvas.stroke(path(lapel), fade(gold, .8), 1.5);
        }
        drape(mirrored(path("M3 296 L17 296 L21 418 L3 436"), 3), figure.accent(), {3, 270}, 50);
        drawSash(45);
        gem(canvas, {4, 300}, 8, lit(jade, .25));
        canvas.stroke(line({32, 312}, {38, 350}), gold, 1.5);
        tassel(canvas, {39, 356}, 40);
        // Drawn after the cord and tassel to cover the point where they meet.
        gem(canvas, {38, 348}, 7, lit(jade, .25));
    }

    void drawArm(const Arm& arm) {
        const QLineF forearm(arm.elbow, arm.hand);
        // The wrist lies 10 units short of the hand. With the elbow at (80, 266) and the hand at
        // (112, 276) the forearm is about 33.5 long, so the wrist is at about 0.7 of it. Elbow and
        // hand must not coincide, since the length is a divisor.
        const QPointF wrist = forearm.pointAt(1 - 10 / forearm.length());
        const double girth = 34 * figure.build;
        if (robed()) {
            // The sign mirrors the sleeve, so one set of offsets serves both arms.
            const double outward = arm.shoulder.x() < 0 ? -1 : 1;
            Path sleeve(arm.shoulder + QPointF(-outward * 8, -12));
            sleeve.quadTo(arm.shoulder + QPointF(outward * 22, -14), arm.elbow + QPointF(outward * 14, -12));
            sleeve.lineTo(arm.elbow + QPointF(0, 20));
            sleeve.quadTo(arm.elbow - QPointF(outward * 26, 0), arm.shoulder + QPointF(-outward * 8, 20));
            sleeve.closeSubpath();
            drape(sleeve, figure.cloth, arm.shoulder);
            Path cuff(wrist + QPointF(2, -16));
            cuff.cubicTo(wrist + QPointF(12, 30), wrist + QPointF(6, 80), wrist + QPointF(-16, 108));
            // Copied while the path holds just the open end of the cuff, so the coloured trim
            // follows that edge and not the whole outline.
            const Path edge = cuff;
            cuff.cubicTo(wrist + QPointF(-50, 96), arm.elbow + QPointF(-26, 40), arm.elbow + QPointF(-16, -14));
            cuff.closeSubpath();
            drape(cuff, figure.cloth, arm.elbow - QPointF(0, 20));
            return canvas.solid(tapered(edge, 11, 13, 4), figure.accent(), {.depth = 3, .line = .9});
        }
        const bool bare = figure.garb == Garb::Bare;
        // The circles are united with the limb to round off the shoulder and the bend of the
        // elbow, where a gap would show otherwise.
        const Path upper = tapered(line(arm.shoulder, arm.elbow), girth, girth * 1.2, girth * .9) +
                           circle(arm.elbow, girth * .47) + circle(arm.shoulder, girth * .55);
        if (bare)
            canvas.solid(upper, figure.skin, {.strength = .5});
        else
            drape(upper, figure.cloth, arm.shoulder);
        canvas.solid(tapered(line(forearm.pointAt(.1), wrist), girth * .95, girth * .85, girth * .62),
                     figure.garb <= Garb::HalfRobe ? figure.plates : wood, {.strength = 1});
        for (const auto& [point, half] : {std::pair{forearm.pointAt(.12), girth * .45}, {wrist, girth * .3}}) {
            // QLineF measures angles anticlockwise while y grows downwards, so 90 minus the angle
            // is square to the forearm. A level forearm has angle 0 and gets an upright band.
            const QPointF across = polar(half, 90 - forearm.angle());
            canvas.wire(line(point - across, point + across), 4, trim());
        }
    }

    void drawPauldrons() {
        bool rearSide = false;
        canvas.bothSides(0, [&] {
            // The flag is false on the first call and true on the second, so a half robe loses its
            // second plate. This depends on the order in which bothSides() visits the sides.
            if (std::exchange(rearSide, true) && figure.garb == Garb::HalfRobe)
                return;
            mail(path("M56 212 L90 204 Q104 226 104 248 Q80 258 62 248 Z"));
            const Path cap =
                path("M40 192 C58 178 82 184 92 194 Q100 194 108 186 Q108 212 96 222 Q70 232 52 222 Q42 208 40 192 Z");
            canvas.solid(cap, lit(figure.plates, .1), {.depth = 11, .strength = 1});
            canvas.wire(cap, 3, trim());
            if (figure.hat == Hat::Helmet)
                gem(canvas, {72, 206}, 6, figure.accent());
            else
                beastMask({72, 206}, .62);
        });
    }

    void drawHand(QPointF centre) {
        // Robed hands have a fixed size; the others grow with the build, like the arms they end.
        canvas.at(centre, 0, robed() ? .8 : figure.build, [&] {
            canvas.solid(box({-13, -13, 26, 26}, 10), figure.skin, {.strength = .45, .line = 1});
            canvas.stroke(path("M0 -5 L12 -5 M0 1 L12 1 M0 7 L11 7 M-7 -4 Q-2 -10 5 -11"), fade(wine, .6), 1.1);
        });
    }

    void drawShield(QPointF centre) {
        canvas.at(centre + QPointF(8, 10), 0, 1, [&] {
            const Path board = mirrored(path("M0 -78 Q20 -62 44 -64 Q36 0 44 60 Q20 62 0 80"));
            canvas.solid(board, dim(figure.accent(), .15), {.depth = 14});
            canvas.wire(board, 6, bronze);
            beastMask({}, 1.25);
        });
    }

    Canvas& canvas;
    const Figure& figure;
    Arm rear, front;
    double tilt = 0;
    bool weaponInRear = false;
};

} // namespace

// The figure is drawn on a canvas of its own so that the embossing and the halos follow its
// outline alone, without the ground shadow.
QImage fullFigure(const Figure& figure) {
    Canvas body(400, 500);
    body->translate(200, 0);
    Body(body, figure).draw();
    const QImage drawn = embossed(body.done(), 7, .3);

    Canvas canvas(400, 500);
    canvas.at({200, 478}, 0, 1, [&] {
        // Flattens the round glow into a shadow on the ground: a radius of 150 becomes 21 in
        // height.
        canvas->scale(1, .14);
        canvas.glow({}, 150, fade(Qt::black, .8));
    });
    // The flames go under the dark rim, and both under the figure, so the rim still separates it
    // from the fire.
    if (figure.demon)
        canvas->drawImage(0, 0, halo(drawn, flame, 14, 1.6));
    canvas->drawImage(0, 0, halo(drawn, ink, 2, 3));
    canvas->drawImage(0, 0, drawn);
    return canvas.done();
}

QImage bust(const Figure& figure, int size) {
    constexpr double shown = 176;
    // Works on a copy, so the caller's figure keeps its weapon, shield and flags. The copy must
    // live until draw() returns, as Body refers to it.
    Figure unarmed = figure;
    unarmed.weapon = Weapon::None;
    unarmed.shield = unarmed.backFlags = false;
    Canvas canvas(shown, shown, size / shown);
    // Puts the axis at x 84 and cuts off the top 50 units, so the square shows y 50 to 226. The
    // head's origin, at 138, lands on 88, half the height.
    canvas->translate(shown / 2 - 4, -50);
    Body(canvas, unarmed).draw();
    return canvas.done();
}

} // namespace art
