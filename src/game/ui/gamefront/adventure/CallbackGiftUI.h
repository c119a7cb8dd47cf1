#pragma once

#include "game/ui/gamefront/adventure/ModeParts.h"

struct CallbackGiftUI : UIPanelPop {
    DECOR(PopupFrame, centredWindow(1000, 620));
    DECOR(Image, at(168, 108, 944, 420), {"jpg.dialog.宴席"});
    DECOR(Plate, at(168, 532, 944, 118));
    CONTROL(Label, _tfRule, at(200, 546, 650, 44), {.size = theme::large, .colour = theme::gold});
    DECOR(Label, at(200, 596, 100, 38), {"当前时间"});
    CONTROL(Label, _tfTimes, at(304, 596, 280, 38), {.colour = theme::jade, .align = Align::Center, .plate = theme::nameStrip});
    CONTROL(PlateButton, _btnAction, at(880, 556, 200, 70), {.tone = Tone::Red});
    CONTROL(Words, _mcAction, centredAt(980, 591, 120, 42), {"png.dialog.txt.赴宴"});
    CONTROL(TitleRibbon, _mcTitle, at(440, 32), {"png.dialog.txt.宴请宾朋"});
};
