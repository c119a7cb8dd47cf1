/*
 * Lays out a ranking panel: a header button that takes no input, ten rows of names and scores, and
 * under a divider the current score and reward. RankRowUI is the list's row, and RankItemUI is the
 * frame around it.
 */
#pragma once

#include "db/RecordTypes.h"
#include "game/ui/Kit.h"

struct RankRowUI : UIClip {
    RankRowUI()
        : UIClip(280, 40) {}

    /* The padding of 42 keeps the name clear of the place icons that RankItemUI puts beside the
       first three rows, which reach 20 - 18 + 36 = 38 in row coordinates. */
    CONTROL(Label, _tfName, at(0, 0, 280, 40), {.size = theme::small, .grid = 8, .padding = 42});
    CONTROL(BitmapText, _tfScore, at(170, 7, 80, 26), {.align = Align::Right, .spaceX = -1});
    CONTROL(Words, _mcWan, at(251, 8, 24, 24), {"png.dialog.txt.万"});
};

struct RankItemUI : UIClip {
    using Rows = List<RankRowUI, Ref<RoomMemberVO>>;

    RankItemUI()
        : UIClip(316, 600) {}

    DECOR(Plate, at(0, 26, 316, 574), {Plate::Frame});
    CONTROL(Button, _btnRank, at(28, 0, 260, 64).noInput(), {"png.dialog.btn.btn_排行1"});
    /* Ten rows of 40 fill the height of 400. The place icons follow the same step of 40, so a new
       row height means moving them too. */
    CONTROL(Rows, _mcList, at(18, 72, 280, 400), {.rows = 10, .scrolls = false, .keepEmpty = true});
    DECOR(Icon, at(20, 74, 36, 36), {"png.dialog.排名1"});
    DECOR(Icon, at(20, 114, 36, 36), {"png.dialog.排名2"});
    DECOR(Icon, at(20, 154, 36, 36), {"png.dialog.排名3"});
    DECOR(Divider, at(18, 480, 280));
    DECOR(Words, at(26, 498, 116, 32), {"png.dialog.btn.当前积分"});
    CONTROL(BitmapText, _tfScore, at(178, 501, 90, 26), {.align = Align::Right});
    CONTROL(Words, _mcWan, at(269, 502, 24, 24), {"png.dialog.txt.万"});
    DECOR(Words, at(26, 540, 116, 32), {"png.dialog.txt.当前奖励"});
    DECOR(Icon, at(150, 542, 36, 28), {"png.dialog.icon.元宝"});
    CONTROL(BitmapText, _tfCoin, at(178, 543, 90, 26), {.align = Align::Right});
    CONTROL(Words, _mcWan1, at(269, 544, 24, 24), {"png.dialog.txt.万"});
};
