/*
 * Lays out a story dialogue: a figure on either side, a frame along the foot with the spoken text,
 * and a name plate for each speaker.
 */
#pragma once

#include "game/ui/Kit.h"

struct TaskDialogUI : UIPanelPop {
    CONTROL(Image, _mcLeft, at());
    CONTROL(Image, _mcRight, at());
    DECOR(Plate, at(33, 495, 1215, 210), {Plate::Frame});
    CONTROL(Heading, _tfLeft, at(95, 478, 271, 56), {.size = theme::title, .align = Align::Center, .plate = "png.dialog.对话框人名", .grid = 20, .padding = 20});
    CONTROL(Heading, _tfRight, at(915, 478, 271, 56), {.size = theme::title, .align = Align::Center, .plate = "png.dialog.对话框人名", .grid = 20, .padding = 20});
    // Starts at 560 to clear the name plates, which overlap the frame's top and end at 478 + 56 =
    // 534.
    CONTROL(Label, _tfDesc, at(133, 560, 1020, 130), {.size = 36, .wrap = true, .leading = 15});
    // Below the ticker, which takes taps across its band.
    CONTROL(Box, _mcReturn, at(1080, 70, 180, 64));
    CONTROL(PlateButton, _btnReturn, at().in(_mcReturn), {.caption = "png.dialog.txt.跳过剧情", .tone = Tone::Orange});
};
