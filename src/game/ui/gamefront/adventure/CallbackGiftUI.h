#pragma once

#include "game/ui/gamefront/adventure/ModeParts.h"

struct CallbackGiftUI : UIPanelPop {
    DECOR(PopupFrame, centredWindow(1000, 620));
    DECOR(Image, at(168, 108, 944, 420), {"jpg.dialog.宴席"});
    DECOR(Plate, at(168, 532, 944, 118));
    // The rule ends short of the space left of the button, where the tutorial's bubble stands.
    CONTROL(Label, _tfRule, at(184, 546, 650, 44), {.size = theme::large, .colour = theme::gold});
    DECOR(Label, at(184, 596, 100, 38), {"当前时间"});
    CONTROL(Label, _tfTimes, at(288, 596, 280, 38), {.colour = theme::jade, .align = Align::Center, .plate = theme::nameStrip});
    CONTROL(PlateButton, _btnAction, at(904, 556, 200, 70), {.tone = Tone::Red});
    CONTROL(Words, _mcAction, centredAt(1004, 591, 120, 42), {"png.dialog.txt.赴宴"});
    CONTROL(TitleRibbon, _mcTitle, at(440, 32), {"png.dialog.txt.宴请宾朋"});
};
