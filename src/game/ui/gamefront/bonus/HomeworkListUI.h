/*
 * Lays out the daily task page: a scrolling list of tasks above, and below it the current activity
 * score beside four chests. Each chest states the score it needs and holds one or two rewards.
 */
#pragma once

#include "game/ui/common/group/RewardParts.h"

struct HomeworkRowUI : UIClip {
    HomeworkRowUI()
        : UIClip(1144, 96) {}
    DECOR(Plate, at(0, 0, 1144, 96), {Plate::Card});
    DECOR(Clip, at(18, 22, 216, 52), {.skin = "png.dialog.卷标", .rows = 2});
    CONTROL(Heading, _tfName, at(36, 26, 166, 44), {.align = Align::Center});
    CONTROL(Label, _tfDesc, at(256, 12, 500, 38), {.size = theme::text, .markup = true});
    CONTROL(Label, _tfScore, at(256, 50, 500, 32), {.size = theme::small, .colour = theme::jade});
    CONTROL(Label, _tfDone, at(770, 28, 180, 40), {.colour = theme::gold, .align = Align::Center, .plate = theme::nameStrip});
    CONTROL(PlateButton, _btnGo, at(970, 18, 150, 60), {.label = "前往", .tone = Tone::Orange});
    /* This mark and _btnGo share the centre (1045, 48), so a row should show only one of them. */
    CONTROL(Icon, _mcDone, at(970, 8, 150, 80), {"png.dialog.txt.已达成"});
};

struct HomeworkChestUI : UIClip {
    /* Two rewards sit at x = 22 and x = 116. A lone reward goes to the midpoint, (22 + 116) / 2 =
       69, which means moving _mcInfo0 and hiding _mcInfo1. */
    static constexpr double firstOfTwoX = 22, aloneX = 69;

    HomeworkChestUI()
        : UIClip(228, 204) {}
    DECOR(Plate, at(0, 0, 228, 204), {Plate::Card});
    DECOR(Words, at(22, 12, 130, 30), {"png.dialog.txt.需要活跃度"});
    CONTROL(BitmapText, _tfScore, at(152, 14, 60, 26), {.align = Align::Center});
    CONTROL(EveryItemView, _mcInfo0, at(firstOfTwoX, 46).scaled(0.69));
    CONTROL(EveryItemView, _mcInfo1, at(116, 46).scaled(0.69));
    CONTROL(PlateButton, _btnGet, at(44, 142, 140, 52), {.caption = "png.dialog.txt.领取"});
    /* It covers the claim button's place and is not hidden initially, so the chest's state must
       set both. */
    CONTROL(Icon, _mcHave, at(44, 134, 140, 66), {"png.dialog.txt.已领取"});
};

struct HomeworkListUI : UIClip {
    using Tasks = List<HomeworkRowUI, Ref<HomeworkVO>>;
    using Chests = List<HomeworkChestUI, Ref<StickSettingVO>>;

    DECOR(Plate, at(0, 0, 1168, 324), {Plate::Well});
    CONTROL(Tasks, _mcList, at(12, 12), {.rows = 3, .spaceY = 6});
    DECOR(Plate, at(0, 332, 224, 204), {Plate::Well});
    DECOR(Icon, at(62, 342, 100, 92), {"png.dialog.icon.礼盒"});
    DECOR(Words, at(28, 438, 168, 36), {"png.dialog.txt.当前活跃度"});
    CONTROL(BitmapText, _tfScore, at(12, 478, 200, 48), {.glyphs = glyphs::large, .align = Align::Center});
    /* Four chests take 4 * 228 + 3 * 8 = 936, ending at 232 + 936 = 1168, flush with the well
       above. */
    CONTROL(Chests, _mcScores, at(232, 332), {.columns = 4, .spaceX = 8, .horizontal = true});
};
