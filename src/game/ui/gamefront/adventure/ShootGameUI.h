/*
 * Lays out an archery game on a stage of 817 by 535: a stand to take the bow from, the bow itself,
 * a timing strip, the target and the effect of a shot. The parts of a turn sit in boxes that start
 * faded out or hidden, so bringing in a box brings in its children with it. BowUI is placed inside
 * _mcShoot and turns there about its own grip.
 */
#pragma once

#include "game/ui/Kit.h"

/// The bow points to the right, and turns about its grip.
struct BowUI : UIClip {
    // The tips lie 118 above and below the grip's y of 130, and share the arrow's rear x of 74.
    // The points and the two pictures therefore have to be changed together.
    static constexpr QPointF grip{110, 130}, upperTip{74, 12}, lowerTip{74, 248};

    BowUI()
        : UIClip(220, 260) { setPivot(grip); }
    CONTROL(Lines, _mcString, at());
    DECOR(Image, at(50, -5, 90, 270), {"png.dialog.game.shoot.弓"});
    CONTROL(Image, _mcArrow, at(74, 115, 180, 30), {"png.dialog.game.shoot.箭"});
};

struct ShootGameUI : UIClip {
    // The bullseye centres both the target and the burst, so moving it keeps the two together.
    static constexpr QPointF bowHome{129, 177}, bullseye{672, 290};

    ShootGameUI()
        : UIClip(817, 535) {}
    CONTROL(Box, _mcBack, at(0, 0, 817, 535).solid());
    DECOR(Image, at(542, 60, 260, 440), {"png.dialog.game.shoot.辕门"});
    CONTROL(Image, _mcTarget, centredAt(bullseye.x(), bullseye.y(), 140, 140).aboutCentre(), {"png.dialog.game.shoot.箭靶"});

    CONTROL(Box, _btnAction, at(70, 190, 260, 320).faded(0));
    DECOR(Image, at(0, 0, 260, 270).in(_btnAction), {"png.dialog.game.shoot.弓架"});
    DECOR(Heading, at(35, 268, 190, 46).in(_btnAction), {.text = "拿起弓箭", .size = theme::heading, .align = Align::Center, .plate = theme::nameStrip});

    CONTROL(Box, _mcShoot, at(bowHome.x(), bowHome.y()).faded(0));
    CONTROL(BowUI, _mcBow, at().in(_mcShoot));
    CONTROL(Heading, _mcShootTip, at(10, 280, 190, 46).in(_mcShoot), {.text = "按住上弦", .size = theme::heading, .align = Align::Center, .plate = theme::nameStrip});

    CONTROL(Box, _mcTimeBox, at(228, 440).hidden());
    DECOR(Plate, at(0, 0, 360, 78).in(_mcTimeBox), {Plate::Strip});
    DECOR(Icon, at(12, 12, 54, 54).in(_mcTimeBox), {"png.dialog.icon.攻击"});
    DECOR(Label, at(76, 6, 268, 34).in(_mcTimeBox), {.text = "松开发射", .align = Align::Center});
    CONTROL(Meter, _mcTime, at(76, 44, 268, 22).in(_mcTimeBox));

    // The release effect: the flying arrow, whose origin is its point, and the burst where it lands.
    CONTROL(Box, _mcRelease, at().hidden());
    // Placing this box places the arrow's point. The trail ends at the origin (-380 + 380), while
    // the arrow picture runs 12 past it (-168 + 180).
    CONTROL(Box, _speed, at().in(_mcRelease));
    CONTROL(Image, _mcTrail, at(-380, -24, 380, 48).in(_speed), {"png.dialog.game.shoot.箭风"});
    DECOR(Image, at(-168, -15, 180, 30).in(_speed), {"png.dialog.game.shoot.箭"});
    CONTROL(Box, _mcBurst, at(bullseye.x(), bullseye.y()).in(_mcRelease));
};
