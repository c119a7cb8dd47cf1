/*
 * Shows the holder of an arena place, with a figure and name on the left, and the rewards and an
 * action button on the right. Each reward cell only wraps an item view.
 */
#pragma once

#include "game/common/group/hero/HeroShowView.h"
#include "game/common/group/item/EveryItemView.h"

struct SeatRewardUI : UIClip {
    SeatRewardUI()
        : UIClip(130, 130) {}
    CONTROL(EveryItemView, _mcInfo, at());
};

struct PlayerInfoUI : UIPanelPop {
    using Rewards = List<SeatRewardUI, Ref<CampaignRewardVO>>;

    DECOR(PopupFrame, centredWindow(820, 560), {.title = "png.dialog.txt.擂台争霸_t"});
    DECOR(Image, at(268, 150, 370, 462), {"png.dialog.challenge.擂主席"});
    CONTROL(HeroShowView, _mcHero, at(453, 506).scaled(0.7));
    CONTROL(Label, _tfName, at(328, 556, 250, 42), {.size = theme::large, .colour = theme::gold, .align = Align::Center, .brush = true, .plate = cell::namePlate, .padding = 20});
    CONTROL(Button, _btnHero, at(333, 180, 240, 370));
    DECOR(Words, centredAt(834, 170, 120, 38), {"png.dialog.txt.奖励"});
    DECOR(Plate, at(658, 198, 352, 326), {Plate::Well});
    /* Two columns take 2 × 130 + 24 = 284, leaving 20 of the width for the scroll bar; a third row
       has to be scrolled to. */
    CONTROL(Rewards, _mcItems, at(692, 219, 304, 284), {.columns = 2, .rows = 2, .spaceX = 24, .spaceY = 24, .bar = theme::verticalBar});
    CONTROL(PlateButton, _btnAction, centredAt(834, 574, 220, 72), {.tone = Tone::Red});
    /* Lies on the panel over the button, not inside it, so hiding or moving the button does not
       take the caption along. */
    CONTROL(Words, _mcAction, centredAt(834, 574, 120, 40), {"png.dialog.txt.参赛"});
};
