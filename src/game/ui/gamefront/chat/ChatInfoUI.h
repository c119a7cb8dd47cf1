/*
 * Lays out the chat screen, with a read-only history above and an input line of at most 70
 * characters below.
 */
#pragma once

#include "game/ui/Kit.h"

struct ChatInfoUI : UIPanel {
    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.聊天"});
    DECOR(Plate, at(50, 100, 1180, 494));
    DECOR(Icon, at(880, 170, 330, 412).faded(0.22), {.skin = "png.dialog.icon.hero_108_pic"});
    CONTROL(TextArea, _tfInfo, at(64, 110, 1152, 474), {.size = theme::large, .readOnly = true, .leading = 12, .bar = theme::verticalBar});

    DECOR(Icon, at(58, 608, 78, 70), {.skin = "png.dialog.icon.喇叭"});
    /* The count overlaps the lower right of the horn icon, which spans 58 to 136 across, like a
       badge. */
    CONTROL(Label, _tfAmount, at(112, 648, 58, 32), {.size = theme::small, .align = Align::Center, .plate = "png.index.人物名牌", .padding = 6});
    CONTROL(InputBox, _mcText, at(186, 612, 848, 64), {.size = theme::large, .maxChars = 70});
    CONTROL(PlateButton, _btnSend, at(1050, 612), {.caption = "png.dialog.txt.发送"});
};
