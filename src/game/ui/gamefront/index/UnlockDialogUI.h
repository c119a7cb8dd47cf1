/*
 * Shows an icon with a lock over it in one box, so both can move together.
 */
#pragma once

#include "game/ui/Kit.h"

struct UnlockDialogUI : UIPanelPop {
    /* The box's top left corner, which puts its centre at 577 + 63 = 640 and 305 + 55 = 360. */
    static constexpr QPointF middle{577, 305};

    CONTROL(Box, _mcBox, at(middle.x(), middle.y(), 126, 110));
    CONTROL(Icon, _mcIcon, at(0, 0, 100, 100).in(_mcBox));
    CONTROL(Image, _mcLock, at(0, 0, 150, 150).in(_mcBox), {"png.dialog.icon.锁定"});
};
