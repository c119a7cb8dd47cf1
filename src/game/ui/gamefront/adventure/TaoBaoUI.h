/*
 * Lays out a shop popup with six offers and a footer for the refresh time, the refresh token and
 * the refresh button. TaoBaoOfferUI is one card of the list, and its contents hang in _mcOffer,
 * apart from the plate, so they can be hidden while the empty card stays.
 */
#pragma once

#include "game/common/group/item/EveryItemView.h"

struct TaoBaoOfferUI : UIClip {
    TaoBaoOfferUI()
        : UIClip(244, 216) {}

    DECOR(Plate, at(0, 0, 244, 216), {Plate::Card});
    CONTROL(Box, _mcOffer, at());
    CONTROL(EveryItemView, _mcInfo, at(16, 16).in(_mcOffer));
    DECOR(Label, at(152, 44, 78, 30).in(_mcOffer), {.text = "数量", .colour = theme::faint, .align = Align::Center});
    CONTROL(BitmapText, _tfNumber, at(152, 80, 78, 26).in(_mcOffer), {.align = Align::Center});
    /* The two currency icons share a centre at x 29, so the card has room for one of them at a
       time, with the cost starting at 48. */
    CONTROL(Icon, _mcM1, at(14, 161, 30, 30).in(_mcOffer), {"png.dialog.game.tree.铜钱"});
    CONTROL(Icon, _mcM2, at(12, 161, 34, 30).in(_mcOffer), {"png.dialog.icon.元宝"});
    CONTROL(BitmapText, _tfCost, at(48, 163).in(_mcOffer), {.spaceX = -1});
    CONTROL(PlateButton, _btnBuy, at(132, 151, 100, 50).in(_mcOffer), {.label = "抢购", .size = theme::body});
};

struct TaoBaoUI : UIPanelPop {
    using Offers = List<TaoBaoOfferUI, Ref<ZitemVO>>;

    DECOR(PopupFrame, centredWindow(1180, 630), {"png.dialog.txt.甄氏商铺"});
    DECOR(Image, at(82, 112, 346, 540), {"png.dialog.商铺门面"});
    CONTROL(Icon, _mcIcon, at(85, 214, 340, 425));
    DECOR(Words, centredAt(818, 124, 520, 30), {"png.dialog.txt.甄氏商铺描述"});
    /* The cards fill the grid exactly: 3 * 244 + 2 * 8 = 748 across and 2 * 216 + 6 = 438 down. */
    CONTROL(Offers, _mcItems, at(444, 146, 748, 438), {.columns = 3, .rows = 2, .spaceX = 8, .spaceY = 6, .scrolls = false});
    DECOR(Plate, at(444, 590, 748, 62));
    CONTROL(Label, _tfTime, at(462, 601, 250, 40), {.colour = theme::jade});
    /* Right alignment ends the token's name at 972, just before the amount at 974, whatever its
       length. */
    CONTROL(Label, _tfTokenName, at(716, 601, 256, 40), {.align = Align::Right});
    CONTROL(Label, _tfRefreshAmount, at(974, 601, 56, 40), {.colour = theme::gold});
    CONTROL(PlateButton, _btnRefresh, at(1040, 595, 144, 52), {.label = "刷新", .tone = Tone::Orange});
};
