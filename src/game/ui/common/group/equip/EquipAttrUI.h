/*
 * Lays out an attribute's icon with its number beside it.
 */
#pragma once

#include "game/ui/Kit.h"

struct EquipAttrUI : UIClip {
    EquipAttrUI()
        : UIClip(132, 36) {}
    CONTROL(Icon, _mcIcon, at(0, 3, 30, 30));
    CONTROL(BitmapText, _tfAtt, at(36, 5, 92, 26), {.spaceX = -1});
};
