/*
 * Lays out a star map with a description panel on the left, attribute totals on the right, arrows
 * to change page and two tabs. The stars are not declared here: code adds TechListStarUI clips to
 * mcStars and draws the links between them in _mcLines. There is no ScreenFrame, so the panel
 * brings its own title and close button.
 */
#pragma once

#include "db/RecordTypes.h"
#include "game/ui/common/group/Cell.h"

/// The origin is the star's centre.
struct TechListStarUI : UIClip {
    // Half of a 76-wide picture. Stars at the outer centres, 420 and 870, thus reach 382 and 908,
    // just clear of the arrows, which end at 372 and begin at 914.
    CONTROL(Clip, _mcStar, at(-38, -38).solid(), {.rows = 3});
};

struct TechTotalUI : UIClip {
    TechTotalUI()
        : UIClip(232, 76) {}

    DECOR(Plate, at(0, 0, 232, 76), {Plate::Card});
    CONTROL(Icon, _mcType, at(14, 12, 52, 52));
    CONTROL(Label, _tfName, at(78, 8, 140, 30), {.colour = theme::gold});
    CONTROL(BitmapText, _tfNum, at(78, 40));
    CONTROL(Icon, _mcIcon, at(192, 38, 26, 28), {"png.dialog.icon.增益"});
};

// The stars' centres lie within x 420 to 870 and y 130 to 580.
struct TechListUI : UIPanel {
    using Totals = List<TechTotalUI, Ref<AttrHeroVO>>;

    DECOR(Rectangle, fullScreen, {0x070a18});
    CONTROL(Image, _mcTech1, fullScreen);
    CONTROL(Image, _mcTech0, at(320, 0, 640, 720));
    DECOR(Image, centredAt(640, 50, 400, 72), {"png.dialog.标题背景"});
    DECOR(Words, centredAt(640, 50, 250, 42), {"png.dialog.txt.天命将星"});
    DECOR(Button, at(1186, 6, 86, 86).named("close"), {"png.battle.战场返回"});

    DECOR(Plate, at(24, 186, 272, 368), {Plate::Frame});
    CONTROL(Heading, _tfName, at(54, 212, 212, 54), {.size = theme::title, .align = Align::Center, .plate = cell::namePlate, .padding = 12});
    CONTROL(Icon, _mcEmblem, centredAt(160, 344, 124, 124));
    DECOR(Divider, at(44, 418, 232));
    CONTROL(Label, _tfDesc, at(44, 430, 232, 104), {.size = theme::text, .align = Align::Center, .wrap = true, .middle = true});

    DECOR(Plate, at(988, 186, 272, 368), {Plate::Frame});
    CONTROL(Totals, _mcAttruse, at(1008, 206), {.rows = 4, .spaceY = 8, .scrolls = false});

    CONTROL(Button, _btnPrev, at(306, 340, 66, 60), {"png.dialog.btn.左箭头"});
    CONTROL(Button, _btnNext, at(914, 340, 66, 60).mirrored(), {"png.dialog.btn.左箭头"});
    CONTROL(TabBar, _mcTab, at(468, 648), {{"将星", "阵法"}});

    CONTROL(Box, mcStars, at());
    // Shares the origin of mcStars, so a star's position serves directly as a line's end. As the
    // first child it lies under stars added later.
    CONTROL(Lines, _mcLines, at().in(mcStars));
};
