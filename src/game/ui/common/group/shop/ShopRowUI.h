/*
 * Puts a complete shop card at the origin and adds an icon and a purchase button over its right
 * side.
 */
#pragma once

#include "game/common/group/shop/ShopListItemView.h"
#include "game/ui/common/group/Cell.h"

struct ShopRowUI : UIClip {
    ShopRowUI()
        : UIClip(555, 156) {}
    CONTROL(ShopListItemView, _mcInfo, at());
    CONTROL(Icon, _yinzhang, at(446, 10, 96, 42));
    CONTROL(PlateButton, _btnUse, cell::rowButton, {.label = "购买"});
};
