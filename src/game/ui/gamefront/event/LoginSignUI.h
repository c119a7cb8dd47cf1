/*
 * Lays out the login draw: a portrait with the count of consecutive days on the left, a grid of
 * nine cards on the right, and a hint strip along the bottom. The running numbers are separate
 * controls set between or over fixed words, so words and numbers have to be moved together.
 */
#pragma once

#include "game/gamefront/event/LoginItemView.h"
#include "game/ui/common/group/RewardParts.h"

struct LoginCellUI : UIClip {
    LoginCellUI()
        : UIClip(140, 134) {}
    CONTROL(LoginItemView, _mcItem, at(LoginItemView::restX, 4));
};

struct LoginSignUI : UIClip {
    using Cards = List<LoginCellUI, int>;

    DECOR(Plate, at(0, 0, 330, 520), {Plate::Card});
    DECOR(Words, at(55, 18, 220, 54), {"png.dialog.txt.登录抽奖"});
    DECOR(Portrait, at(15, 76, 300, 372), {"hero_95"});
    DECOR(Label, at(30, 454, 150, 48), {.text = "连续登录第", .size = theme::large, .align = Align::Right});
    CONTROL(BitmapText, _tfDay, at(180, 454, 76, 48), {.glyphs = glyphs::large, .align = Align::Center});
    DECOR(Label, at(256, 454, 40, 48), {.text = "天", .size = theme::large});
    DECOR(Plate, at(338, 0, 576, 520), {Plate::Well});
    /* The scale applies to the cells and not to the gaps: 3 × 140 × 1.2 + 2 × 14 = 532, which
       leaves 22 on either side of the 576-wide well. */
    CONTROL(Cards, _mcItems, at(360, 15), {.columns = 3, .rows = 3, .spaceX = 14, .spaceY = 4, .cellScale = 1.2, .scrolls = false});
    DECOR(Plate, at(0, 528, 914, 62), {Plate::Card});
    DECOR(Words, at(177, 539, 560, 40), {"png.dialog.txt.翻牌提示"});
    /* This number and _tfVip lie on top of the hint picture, which spans 177 to 737, so a new
       picture means placing both again. */
    CONTROL(BitmapText, _tfAmount, at(388, 546, 60, 26), {.glyphs = glyphs::green, .align = Align::Center});
    CONTROL(BitmapText, _tfVip, at(644, 546, 60, 26), {.glyphs = glyphs::green, .align = Align::Center});
};
