/*
 * Lays out a loading animation in the middle of the surface.
 */
#pragma once

#include "game/ui/Kit.h"

struct DisableUI : UIPanel {
    CONTROL(Clip, _mcLoading, centredAt(640, 360, 120, 120), {.skin = "png.comp.加载中", .rows = 2, .interval = 300});
};
