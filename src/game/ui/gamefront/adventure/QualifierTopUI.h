/*
 * Lays out the week's ranking as a popup: three column headings over a board of rows, a notice for
 * an empty board and a tip at the foot. The headings stand on the panel, so they must follow the
 * columns of the row.
 */
#pragma once

#include "game/gamefront/adventure/Tournament.h"
#include "game/ui/Kit.h"

struct QualifierTopRowUI : UIClip {
    QualifierTopRowUI()
        : UIClip(620, 44) {}
    /* Has no skin here, only the grid for stretching one, so a row's background must be set when
       it is filled. */
    CONTROL(Image, _mcBack, at(0, 0, 620, 43), {.grid = 8});
    /* Scaled, it is 160 × 0.6 = 96 wide; at 330 + 20 = 350 it matches its heading exactly. */
    CONTROL(BitmapText, _tfRank, at(20, 5, 160, 56).scaled(0.6), {.glyphs = glyphs::lucky, .align = Align::Center, .spaceX = -6});
    CONTROL(Label, _tfName, at(160, 0, 240, 43), {.align = Align::Center});
    CONTROL(Label, _tfScore, at(420, 0, 180, 43), {.colour = theme::gold, .align = Align::Center});
};

struct QualifierTopUI : UIPanelPop {
    using Rows = List<QualifierTopRowUI, Tournament::Standing>;

    DECOR(PopupFrame, centredWindow(720, 650), {.title = "png.dialog.txt.天下烽歌"});
    DECOR(Heading, at(350, 102, 96, 40), {.text = "排名", .size = theme::large, .align = Align::Center});
    DECOR(Heading, at(490, 102, 240, 40), {.text = "姓名", .size = theme::large, .align = Align::Center});
    DECOR(Heading, at(750, 102, 180, 40), {.text = "本周活动积分", .size = theme::large, .align = Align::Center});
    DECOR(Plate, at(320, 146, 640, 460), {Plate::Well});
    /* The height holds ten rows of 44. The list does not scroll, so a larger boardSize would need
       more room. */
    CONTROL(Rows, _mcList, at(330, 156, 620, 440), {.rows = Tournament::boardSize, .scrolls = false});
    CONTROL(Label, _tfNoRank, centredAt(640, 376, 400, 50), {.text = "暂无排名信息", .size = theme::large, .colour = theme::faint, .align = Align::Center});
    CONTROL(Label, _tfTip, centredAt(640, 636, 600, 40), {.colour = theme::jade, .align = Align::Center});
};
