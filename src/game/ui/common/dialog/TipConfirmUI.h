/*
 * Lays out a large markup text with a backdrop image.
 */
#pragma once

#include "game/ui/Kit.h"

struct TipConfirmUI : UIPanel {
    CONTROL(Image, _mcBack, at(), {.skin = "png.comp.警告提示", .grid = 50});
    CONTROL(Label, _tfInfo, at(0, 513), {.size = theme::huge, .markup = true});
};
