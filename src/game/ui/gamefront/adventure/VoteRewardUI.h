/*
 * Lays out a popup with two number strips, for the last winning number and the last number bet,
 * above a titled list of lines and an OK button. The list is fed VoteLine values, and
 * VoteLineUI::setDataSource copies a line's two texts into its labels.
 */
#pragma once

#include "game/ui/Kit.h"

struct VoteLine {
    QString name, desc;
};

struct VoteLineUI : UIClip {
    VoteLineUI()
        : UIClip(640, 52) {}
    CONTROL(Heading, _tfName, at(24, 0, 190, 44), {.size = theme::large, .align = Align::Center});
    CONTROL(Label, _tfDesc, at(230, 0, 390, 44), {.size = theme::text, .align = Align::Center});
    DECOR(Divider, at(0, 44, 640, 8).faded(0.5));

    // Both texts are set on each call, so a row given a new line keeps nothing of the one before.
    void setDataSource(const VoteLine& line) {
        _tfName.setText(line.name);
        _tfDesc.setText(line.desc);
    }
};

/// Serves the daily lottery's information and the hourly one's history.
struct VoteRewardUI : UIPanelPop {
    using Lines = List<VoteLineUI, VoteLine>;

    DECOR(PopupFrame, centredWindow(760, 630), {.title = "png.dialog.txt.投注信息"});
    DECOR(Plate, at(304, 116, 672, 54), {Plate::Strip});
    DECOR(Words, at(324, 126, 210, 34), {"png.dialog.txt.上期中奖号码"});
    // Scaling by 1.45 turns the width of 280 into 406, so the number ends near 956, inside the
    // strip's edge at 976.
    CONTROL(BitmapText, _tfServerVote, at(550, 124, 280, 26).scaled(1.45), {.glyphs = glyphs::money, .align = Align::Center});
    DECOR(Plate, at(304, 178, 672, 54), {Plate::Strip});
    DECOR(Words, at(324, 188, 210, 34), {"png.dialog.txt.上期投注号码"});
    CONTROL(BitmapText, _tfPlayerVote, at(550, 186, 280, 26).scaled(1.45), {.glyphs = glyphs::money, .align = Align::Center});
    CONTROL(Words, _mcTitle, centredAt(640, 266, 200, 38), {"png.dialog.txt.奖励列表"});
    DECOR(Plate, at(304, 292, 672, 284), {Plate::Well});
    // Five rows of 52, each a text of 44 and a divider of 8, fill the height of 260.
    CONTROL(Lines, _mcList, at(320, 306, 640, 260), {.rows = 5, .scrolls = false});
    CONTROL(PlateButton, _btnOk, at(550, 588).named("ok"), {.caption = "png.dialog.txt.确定"});
};
