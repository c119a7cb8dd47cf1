/*
 * Lays out the recharge page: a band with the VIP level, its progress texts and the month card
 * button above a grid of six offers. An offer is a card with an ingot, a name, a description and a
 * price.
 */
#pragma once

#include "game/ui/Kit.h"

struct ChargeOfferUI : UIClip {
    /// `_firsticon` is a ribbon over the ingot, or a medallion in its place.
    static constexpr QRectF ribbon{4, 2, 126, 44}, medallion{16, 8, 116, 116};

    ChargeOfferUI()
        : UIClip(555, 132) {}
    DECOR(Plate, at(0, 0, 555, 132), {Plate::Card});
    DECOR(Image, at(4, 0, 132, 132), {"png.index.btn.外发光"});
    CONTROL(Icon, _mcIngot, at(20, 26, 104, 80), {"png.dialog.icon.元宝"});
    CONTROL(Heading, _tfName, at(146, 20, 220, 46), {.size = theme::big});
    CONTROL(Label, _tfDesc, at(146, 78, 390, 34), {.colour = theme::jade});
    // Starts as the ribbon, which crosses just the top 20 of the ingot. The medallion covers the
    // ingot's whole box, so a switch to it goes with hiding _mcIngot.
    CONTROL(Icon, _firsticon, Place{ribbon});
    // A Heading drawn on a button picture, not a Button.
    CONTROL(Heading, _tfPrice, at(388, 18, 150, 52), {.size = theme::name, .colour = theme::white, .align = Align::Center, .plate = "png.dialog.btn.按钮红中", .grid = 24, .padding = 20});
};

struct ChargeM2UI : UIPanel {
    using Offers = List<ChargeOfferUI, Ref<ItemChargeVO>>;

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.充值1"});
    DECOR(Plate, at(56, 96, 1168, 142), {Plate::Frame});
    CONTROL(Button, _mcVip, at(86, 128, 130, 76), {.skin = "png.dialog.icon.vip_1", .fit = Fit::Contain});
    CONTROL(BitmapText, _tfVip, at(218, 144), {.glyphs = glyphs::large});
    CONTROL(Words, _mcTitle, at(300, 114, 510, 58), {.align = Align::Left});
    CONTROL(Label, _tfVipInfo, at(300, 180, 560, 38), {.size = theme::text});
    CONTROL(Label, _tfInfo, at(830, 124, 140, 38), {.size = theme::text, .colour = theme::gold, .align = Align::Right});
    DECOR(Icon, at(972, 126, 44, 34), {"png.dialog.icon.元宝"});
    CONTROL(PlateButton, _btnTicket, at(1034, 134, 164, 64), {.label = "月卡", .tone = Tone::Orange});
    // Sits on the upper right corner of _btnTicket but is not its child, so the two have to be
    // moved together.
    CONTROL(RedDot, _mcMonthTip, at(1176, 128));
    DECOR(Plate, at(56, 246, 1168, 438), {Plate::Well});
    // Without scrolling, six offers are all the grid has room for.
    CONTROL(Offers, _mcList, at(78, 259), {.columns = 2, .rows = 3, .spaceX = 14, .spaceY = 8, .scrolls = false});
};
