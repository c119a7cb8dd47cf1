/*
 * Lays out the first-recharge popup: a hero picture on the left, a grid of six gifts on the right,
 * and a button that leads to recharging.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"

struct GlowingItemUI : UIClip {
    GlowingItemUI()
        : UIClip(130, 130) {}
    CONTROL(EveryItemView, _mcInfo, at());
    /* The glow reaches 10 beyond the cell on every side. The list's gaps of 30 and 28 allow for
       that, leaving 10 and 8 between neighbouring glows. */
    CONTROL(Clip, _mcEffect, at(-10, -10, 150, 150), {.skin = "png.dialog.clip_道具发光", .rows = 4, .interval = 120});
};

struct FirstChargeUI : UIPanelPop {
    using Gifts = List<GlowingItemUI, Ref<RewardRow>>;

    DECOR(PopupFrame, centredWindow(960, 580), {.title = "png.dialog.txt.首充奖励"});
    DECOR(Image, at(170, 170, 400, 400), {"png.index.btn.外发光"});
    CONTROL(Icon, _mcHero, at(180, 136, 384, 480));
    DECOR(Heading, at(560, 138, 520, 48), {.text = "首次充值任意金额，即得厚礼", .size = theme::title, .align = Align::Center});
    DECOR(Plate, at(560, 196, 520, 340), {Plate::Well});
    CONTROL(Gifts, _mcItems, at(595, 222), {.columns = 3, .rows = 2, .spaceX = 30, .spaceY = 28, .scrolls = false});
    CONTROL(PlateButton, _btnCharge, at(710, 554, 220, 72), {.caption = "png.dialog.txt.充值1", .tone = Tone::Red});
};
