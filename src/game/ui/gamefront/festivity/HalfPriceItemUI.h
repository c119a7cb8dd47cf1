/*
 * Lays out the half-price offer: the item on a glow to the left, and its name, description, old
 * price and sale price to the right. The bought stamp and the buy button overlap at the bottom
 * right, so one gives way to the other.
 */
#pragma once

#include "game/ui/common/group/RewardParts.h"

struct HalfPriceItemUI : UIClip {
    DECOR(Plate, at(0, 0, 836, 414), {Plate::Card});
    DECOR(Icon, at(16, 47, 320, 320), {"png.index.btn.外发光"});
    CONTROL(EveryItemView, _mcInfo, at(85, 116).scaled(1.4));
    CONTROL(Heading, _tfName, at(350, 28, 450, 50), {.size = theme::title});
    DECOR(Divider, at(350, 84, 450));
    CONTROL(Label, _tfDesc, at(350, 102, 450, 90), {.wrap = true});
    DECOR(Label, at(350, 200, 90, 40), {.text = "原价：", .size = theme::large, .colour = theme::faint});
    CONTROL(Label, _tfCost, at(440, 200, 100, 40), {.size = theme::large, .align = Align::Center});
    DECOR(Icon, at(546, 202, 48, 36), {"png.dialog.icon.元宝"});
    /* Strikes out the old price. The line is centred on y 220, like _tfCost, and runs from 436 to
       546, so it reaches past the 100-wide label at both ends; move the two together. */
    DECOR(Image, at(436, 210, 110, 20), {"png.dialog.红线"});
    DECOR(Label, at(350, 252, 90, 48), {.text = "售价：", .size = theme::large});
    CONTROL(Heading, _tfHalfCast, at(440, 252, 100, 48), {.size = theme::huge, .align = Align::Center});
    DECOR(Icon, at(546, 258, 48, 36), {"png.dialog.icon.元宝"});
    CONTROL(Icon, _mcHave, at(600, 280, 200, 118), {stamp::bought});
    CONTROL(PlateButton, _btnGet, at(590, 314, 210, 72), {.caption = "png.dialog.txt.购买", .tone = Tone::Red});
};
