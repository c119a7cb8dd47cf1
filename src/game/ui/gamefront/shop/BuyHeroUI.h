#pragma once

#include "db/RecordTypes.h"
#include "game/ui/Kit.h"

struct EnrollCellUI : UIClip {
    EnrollCellUI()
        : UIClip(376, 576) {}

    CONTROL(Heading, _tfName, at(38, 22, 300, 52), {.size = theme::display, .align = Align::Center});
    CONTROL(Label, _tfVip, at(108, 76, 160, 32), {.text = "VIP已加速", .size = theme::text, .colour = theme::jade, .align = Align::Center, .plate = theme::nameStrip});
    // The note and the price stand below the button, out of the way of the tutorial's arrow, which comes down onto
    // the button, and of its bubble, which stands beside the first cell's button and reaches into the next cell.
    CONTROL(PlateButton, _btnBuy, at(184, 446, 164, 62), {"png.dialog.txt.招募"});
    CONTROL(Words, _mcBg, at(26, 523, 152, 34), {"png.dialog.txt.可以免费抽取"});
    CONTROL(Label, _tfNote, at(26, 520, 152, 40), {.size = theme::large, .align = Align::Center});
    DECOR(Plate, at(203, 522, 126, 38), {Plate::Strip});
    DECOR(Icon, at(185, 519, 56, 44), {"png.dialog.icon.元宝"});
    CONTROL(BitmapText, _tfMoney, at(241, 528, 82, 26), {.align = Align::Center});
};

struct BuyHeroUI : UIPanel {
    using Kinds = List<EnrollCellUI, Ref<HeroEnrollVO>>;

    DECOR(ScreenFrame, fullScreen, {"png.dialog.txt.招募英雄"});
    DECOR(Image, at(62, 102, 376, 576), {"png.dialog.招募背景_2"});
    DECOR(Image, at(452, 102, 376, 576), {"png.dialog.招募背景_3"});
    DECOR(Image, at(842, 102, 376, 576), {"png.dialog.将星汇聚"});
    CONTROL(Kinds, _mcList, at(62, 102), {.columns = 3, .rows = 1, .spaceX = 14, .scrolls = false});
    CONTROL(Words, _mc1, at(500, 404, 280, 42), {"png.dialog.txt.首抽紫将"});
    DECOR(Words, at(880, 124, 300, 54), {"png.dialog.txt.十连抽"});
    // Where the single kinds show their free draw: the ten-fold has none, and so the figure and the button stay clear.
    DECOR(Words, at(868, 623, 152, 34), {"png.dialog.txt.十连抽紫将"});
};
