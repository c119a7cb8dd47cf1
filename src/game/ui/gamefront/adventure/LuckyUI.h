/*
 * Lays out a lottery where the player picks numbers from a board of balls, or has them drawn at
 * random, and then places the bet. The ball is also the cell of the digit picker.
 */
#pragma once

#include "game/ui/Kit.h"

struct LuckyBallUI : UIClip {
    LuckyBallUI()
        : UIClip(96, 96) {}
    DECOR(Image, at(0, 0, 96, 96), {"png.dialog.lucky.号码盘"});
    CONTROL(Image, _mcBack, at(0, 0, 96, 96), {"png.dialog.lucky.号码盘选中"});
    /* Sized before scaling: 137 × 0.7 is about 96, the ball's width, so the number is centred on
       it. */
    CONTROL(BitmapText, _tfNum, at(0, 28, 137, 56).scaled(0.7), {.glyphs = glyphs::lucky, .align = Align::Center, .spaceX = -6});
};

struct LuckyUI : UIPanelPop {
    using Balls = List<LuckyBallUI, int>;

    CONTROL(PopupFrame, _mcTitle, centredWindow(1140, 590), {.title = "png.dialog.txt.招财进宝"});
    DECOR(Image, at(106, 134, 304, 494), {"png.dialog.lucky.聚宝盆"});
    DECOR(Words, centredAt(798, 160, 300, 42), {"png.dialog.txt.选择5个号码"});
    DECOR(Plate, at(422, 194, 752, 340), {Plate::Well});
    /* Exactly 21 balls fit: 7 × 96 + 6 × 8 = 720 across and 3 × 96 + 2 × 10 = 308 down. */
    CONTROL(Balls, _mcList, at(438, 210, 720, 308), {.columns = 7, .rows = 3, .spaceX = 8, .spaceY = 10, .scrolls = false});
    CONTROL(Box, _mcRandom, at(450, 556));
    CONTROL(PlateButton, _btnRandom, at().in(_mcRandom), {.caption = "png.dialog.txt.系统随机"});
    CONTROL(Button, _btnAction, centredAt(798, 588, 214, 76));
    CONTROL(PlateButton, _btnInfo, at(966, 556), {.caption = "png.dialog.txt.投注信息_btn", .tone = Tone::Blue});
};
