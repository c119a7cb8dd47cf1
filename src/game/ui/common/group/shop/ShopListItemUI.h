/*
 * Lays out a shop card: the item cell on the left, its name and description beside it, and the
 * price along the foot. A second price row with a red line across it shows what the goods cost
 * before.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"

struct ShopListItemUI : UIClip {
    static constexpr double priceY = 112;

    ShopListItemUI()
        : UIClip(555, 156) {}
    DECOR(Plate, at(0, 0, 555, 156), {Plate::Card});
    CONTROL(EveryItemView, _mcItem, at(13, 13));
    CONTROL(Label, _tfName, at(150, 14, 240, 40), {.size = theme::name, .colour = theme::gold, .align = Align::Center, .brush = true, .plate = theme::nameStrip, .padding = 14});
    CONTROL(Label, _tfDesc, at(154, 58, 240, 52), {.size = theme::small, .wrap = true, .leading = 2});
    CONTROL(Label, _tfCostName, at(154, priceY, 72, 30), {.text = "价格：", .colour = theme::faint});
    CONTROL(Icon, _mcIcon, at(222, priceY, 36, 30), {"png.dialog.icon.元宝"});
    CONTROL(BitmapText, _tfCost, at(262, priceY + 2, 150, 26));
    /* This row lies inside the description's band, y 58 to 110, so the two share the space
       whenever both show. */
    CONTROL(Label, _originalCostLab, at(154, 70, 72, 30), {.text = "原价:", .colour = theme::faint});
    CONTROL(Icon, _originalIcon, at(222, 70, 36, 30), {"png.dialog.icon.元宝"});
    CONTROL(BitmapText, _originalCost, at(262, 72));
    /* Its middle, 76 + 9 = 85, matches the icon's, 70 + 15. */
    CONTROL(Image, _redline, at(216, 76, 102, 18), {"png.dialog.红线"});
    CONTROL(Label, _tfOnly, at(394, 18, 146, 30), {.text = "仅限购买一次", .colour = theme::jade, .align = Align::Right, .bold = true});
};
