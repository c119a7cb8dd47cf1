#pragma once

#include "game/ui/common/card/CardUI.h"

/// The card of a skill or a piece of equipment in a hero's slot.
struct EquipInfoUI : CardUI {
    EquipInfoUI()
        : CardUI(centredWindow(532, 644)) {}
    CONTROL(PlateButton, _btnReplace, at(66, 546).in(frame), {.label = "替换", .tone = Tone::Blue});
    CONTROL(PlateButton, _btnUpgrade, at(286, 546).in(frame), {.label = "强化"});
};
