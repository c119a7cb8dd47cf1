/*
 * Lays out the loading screen: the logo, a progress bar, a tip that may wrap and the version, all
 * centred on x = 640.
 */
#pragma once

#include "game/ui/Kit.h"

struct LoadingUI : UIPanel {
    DECOR(Icon, at(340, 70, 600, 240), {.skin = "png.comp.logo"});
    CONTROL(ProgressBar, _mcProgress, at(290, 566, 700, 32), {.skin = "png.comp.progress_loading", .grid = {100, 10, 100, 10}});
    CONTROL(Label, _tfTip, at(190, 610, 900, 48), {.size = theme::heading, .align = Align::Center, .bold = true, .brush = true, .wrap = true});
    CONTROL(Label, _tfVersion, at(490, 668, 300, 28), {.size = theme::caption, .colour = theme::faint, .align = Align::Center});
};
