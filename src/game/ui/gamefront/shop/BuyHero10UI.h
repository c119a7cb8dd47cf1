/*
 * Lays out the result of a multiple draw over a full-screen picture: the hero shown large on the
 * left, the drawn items in a grid on the right, and a button under the grid to draw again.
 */
#pragma once

#include "game/common/group/hero/HeroShowView.h"
#include "game/common/group/item/WrapItemView.h"
#include "game/ui/common/group/hero/HeroParts.h"

struct DrawnCellUI : UIClip {
    DrawnCellUI()
        : UIClip(150, 146) {}

    CONTROL(WrapItemView, _mcInfo, at(10, 12));
};

struct BuyHero10UI : UIPanelPop {
    using Results = List<DrawnCellUI, Value>;

    DECOR(Image, fullScreen, {"jpg.dialog.奇遇背景_1"});
    DECOR(PopupFrame, at(106, 48, 1068, 656), {"png.dialog.txt.将星汇聚"});

    DECOR(Image, at(142, 104, 450, 566), {"png.dialog.充值背景", 64});
    DECOR(Image, centredAt(367, 370, 420, 420).faded(0.55), {"png.index.btn.外发光"});
    CONTROL(HeroShowView, _mcHero, at(367, 572).scaled(0.9));
    CONTROL(NameBanner, _tfName, at(176, 146, 54, 170));
    CONTROL(Image, _mcSoul, at(486, 146, 72, 72), {"png.dialog.英雄魂"});

    DECOR(Image, at(608, 104, 530, 486), {"png.dialog.登入底板", 32});
    /* Nine cells fit at once, so a set of ten needs the sideways scrolling. The 24 left below the
       grid gives the bar room. */
    CONTROL(Results, _mcItems, at(634, 120), {.columns = 3, .rows = 3, .spaceX = 14, .spaceY = 4, .horizontal = true, .bar = theme::horizontalBar});
    CONTROL(Button, _btnBuy, at(778, 602, 190, 68), {"png.dialog.btn.btn_再抽一次"});
};
