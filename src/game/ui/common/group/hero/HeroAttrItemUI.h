/*
 * Lays out a single icon that fills its clip.
 */
#pragma once

#include "game/ui/Kit.h"

struct HeroAttrItemUI : UIClip {
    HeroAttrItemUI()
        : UIClip(39, 34) {}
    CONTROL(Icon, _mcImg, at(0, 0, 39, 34), {"png.dialog.icon.兵力"});
};
