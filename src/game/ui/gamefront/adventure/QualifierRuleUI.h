/*
 * Shows the rules as a single picture over a faint watermark, in a framed window with a plate
 * behind it.
 */
#pragma once

#include "game/ui/Kit.h"

struct QualifierRuleUI : UIPanelPop {
    DECOR(PopupFrame, centredWindow(920, 500), {"png.dialog.txt.规则说明"});
    DECOR(Plate, at(220, 184, 840, 396));
    DECOR(Icon, centredAt(640, 382, 340, 340).faded(0.1), {"png.dialog.规则水印"});
    CONTROL(Icon, _mcImgTxt, at(246, 202, 788, 360), {"png.dialog.txt.魔王规则"});
};
