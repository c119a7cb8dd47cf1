/*
 * Lays out a memory game on a star board: a pattern of lines and sample stars to learn, then the
 * player's own stars. The time box, the tip and the button for going on share the foot of the
 * board, so they belong to different moments of play.
 */
#pragma once

#include "game/ui/Kit.h"

/// Its origin is the star's middle.
struct StarCellUI : UIClip {
    StarCellUI()
        : UIClip(76, 76) {}
    CONTROL(Clip, _mcPic, at(-38, -38, 76, 76).aboutCentre(), {.rows = 3});
};

struct LineStarUI : UIClip {
    using Stars = List<StarCellUI, QPointF>;

    LineStarUI()
        : UIClip(817, 535) {}
    CONTROL(Image, _mcBack, at(0, 0, 817, 535), {"png.dialog.game.star.星盘"});
    // Holds the lines and the samples, so hiding this box hides the whole pattern while _mcStars,
    // which is outside it, stays. It must be declared before its children, which refer to it.
    CONTROL(Box, _mcPattern, at().noInput());
    CONTROL(Lines, _mcLine, at().in(_mcPattern).faded(0.7));
    CONTROL(Stars, _mcSamples, at(0, 0, 817, 535).in(_mcPattern), {.scrolls = false, .free = true});
    CONTROL(Stars, _mcStars, at(0, 0, 817, 535).noInput(), {.scrolls = false, .free = true});

    CONTROL(Box, _mcTimeBox, at(208, 450));
    DECOR(Plate, at(0, 0, 400, 70).in(_mcTimeBox), {Plate::Strip});
    DECOR(Icon, at(12, 11, 48, 48).in(_mcTimeBox), {"png.dialog.icon.时限"});
    DECOR(Label, at(70, 4, 314, 32).in(_mcTimeBox), {.text = "请在时间限制内记住星图", .align = Align::Center});
    CONTROL(Meter, _mcTime, at(70, 39, 314, 22).in(_mcTimeBox));
    CONTROL(Label, _mcTip, centredAt(408, 490, 380, 46), {.text = "点击屏幕放置星重现星图", .size = theme::large, .align = Align::Center, .plate = theme::nameStrip});

    // Starts fully transparent, and its caption with it because the caption lies inside; it must
    // be faded in to be seen.
    CONTROL(Button, _btnAction, centredAt(408, 268, 190, 190).faded(0), {"png.dialog.game.star.星钮"});
    DECOR(Words, centredAt(95, 95, 104, 56).in(_btnAction), {"png.dialog.txt.开始"});
    CONTROL(PlateButton, _btnNext, centredAt(408, 484, 200, 68), {.caption = "png.dialog.txt.继续", .tone = Tone::Orange});
};
