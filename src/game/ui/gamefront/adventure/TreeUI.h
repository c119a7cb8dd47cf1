/*
 * Lays out the money tree popup: the painted tree on the right, a prize icon at the upper left,
 * and below it the free count with buttons for one shake or ten. The crown is a control apart from
 * the fixed trunk, so it can be moved on its own.
 */
#pragma once

#include "game/ui/gamefront/adventure/ModeParts.h"

struct TreeUI : UIPanelPop {
    /* The crown's place at rest, readable by code that moves it. The trunk repeats 647 as a
       literal, so the two must be changed together. */
    static constexpr double branchesX = 647;

    DECOR(PopupFrame, centredWindow(1120, 630));
    CONTROL(Image, _mcBack, at(108, 104, 1064, 554));
    DECOR(Image, at(108, 104, 1064, 554), {"png.dialog.game.tree.金光"});
    DECOR(Image, at(647, 250, 500, 400), {"png.dialog.game.tree.树干"});
    CONTROL(Image, _mcTree, at(branchesX, 108, 500, 350), {"png.dialog.game.tree.树冠"});
    CONTROL(Box, _mcEffect, at(873, 320));
    CONTROL(Icon, _mcIcon, at(200, 116, 320, 400));

    DECOR(Plate, at(124, 466, 500, 180), {Plate::Frame});
    DECOR(Label, at(220, 482, 200, 36), {.text = "今日已免费次数", .size = theme::large});
    CONTROL(Label, _tfFree, at(424, 482, 96, 36), {.size = theme::large, .colour = theme::jade, .align = Align::Center, .plate = theme::nameStrip});
    CONTROL(PlateButton, _btnGet, at(164, 528, 190, 62), {"png.dialog.txt.摇一次"});
    DECOR(Icon, at(216, 598, 38, 28), {"png.dialog.icon.元宝"});
    CONTROL(BitmapText, _tfM2, at(262, 599));
    /* The set for ten shakes is the set for one moved right by 230: button, coin and price alike. */
    CONTROL(PlateButton, _btnGet10, at(394, 528, 190, 62), {.caption = "png.dialog.txt.摇十次", .tone = Tone::Orange});
    DECOR(Icon, at(440, 598, 38, 28), {"png.dialog.icon.元宝"});
    CONTROL(BitmapText, _tfM210, at(486, 599));

    CONTROL(TitleRibbon, _mcTitle, at(440, 27), {"png.dialog.txt.摇钱树"});
    CONTROL(Icon, _mcMax, at().hidden());
};
