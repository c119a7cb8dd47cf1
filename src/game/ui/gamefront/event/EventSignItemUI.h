/*
 * Lays out the sign-in pane: a header with the VIP level, three tabs, and a row of cards that hold
 * up to three rewards apiece. A card carries a claimed stamp, a locked stamp and a claim button in
 * one spot, so its state decides which of them may be visible.
 */
#pragma once

#include "game/ui/common/group/RewardParts.h"

struct SignCardUI : UIClip {
    /// The middle of the rewards' column.
    static constexpr QPointF rewardsCentre{108, 210};

    SignCardUI()
        : UIClip(216, 436) {}
    DECOR(Plate, at(0, 0, 216, 436), {Plate::Card});
    CONTROL(Heading, _tfName, at(28, 12, 160, 42), {.size = theme::name, .align = Align::Center});
    DECOR(Plate, at(18, 60, 180, 300), {Plate::Well});
    DECOR(Image, at(20, 90, 176, 240), {"png.index.btn.外发光"});
    // The three cells start at the card's origin and have to be placed around rewardsCentre, which
    // is the middle of the well: 18 + 180 / 2 = 108 and 60 + 300 / 2 = 210.
    CONTROL(EveryItemView, _mcInfo0, at());
    CONTROL(EveryItemView, _mcInfo1, at());
    CONTROL(EveryItemView, _mcInfo2, at());
    CONTROL(Icon, _mcHave, at(38, 354, 140, 78), {stamp::claimed});
    CONTROL(Icon, _mcNoHave, at(38, 354, 140, 78), {stamp::locked});
    CONTROL(PlateButton, _btnGet, at(30, 366, 156, 58));
};

struct EventSignItemUI : UIClip {
    using Cards = List<SignCardUI, Ref<StickSettingVO>>;

    DECOR(Plate, at(0, 0, 914, 70), {Plate::Card});
    DECOR(Icon, at(30, 7, 56, 56), {"png.dialog.icon.礼盒"});
    DECOR(Words, at(96, 10, 200, 50), {"png.dialog.txt.签到奖励"});
    // Children placed in this box count from its corner, so the level at 78 lands at 658 in the
    // pane, and hiding the box hides the whole VIP group.
    CONTROL(Box, _mcVip, at(580, 0));
    DECOR(Icon, at(0, 13, 80, 44).in(_mcVip), {"png.dialog.icon.vip"});
    CONTROL(BitmapText, _tfVip, at(78, 11, 68, 48).in(_mcVip), {.glyphs = glyphs::large, .align = Align::Center});
    CONTROL(Words, _mcTest, at(148, 14, 156, 42).in(_mcVip), {"png.dialog.txt.豪华领取"});
    CONTROL(TabBar, _mcTab, at(14, 78), {.labels = {"每日俸禄", "声名远扬", "九州臣服"}});
    DECOR(Plate, at(0, 130, 914, 460), {Plate::Well});
    CONTROL(Cards, _mcList, at(13, 142), {.columns = 4, .spaceX = 8, .horizontal = true});
};
