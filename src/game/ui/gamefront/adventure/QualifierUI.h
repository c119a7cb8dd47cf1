/*
 * Lays out the tournament's main screen: the ranking with the player's own points on the left, the
 * battle log and the enrolment controls on the right, and a large figure at either edge. Before
 * enrolment the action button fits the foot of the right column; afterwards the enrolled group
 * with its two enhancement buttons takes the same ground.
 */
#pragma once

#include "game/gamefront/adventure/Tournament.h"
#include "game/ui/Kit.h"

struct QualifierRowUI : UIClip {
    QualifierRowUI()
        : UIClip(330, 42) {}
    /* Two backgrounds for the same rectangle; the second covers the first unless it is hidden,
       which lets rows alternate. */
    CONTROL(Image, _imgBack0, at(0, 0, 330, 41), {"png.dialog.排行底纹1", 8});
    CONTROL(Image, _imgBack1, at(0, 0, 330, 41), {"png.dialog.排行底纹2", 8});
    /* Starts at 58 to clear the medals, which cover x 10 to 52 of the first three rows. */
    CONTROL(Label, _usedname, at(58, 0, 160, 41), {.align = Align::Center});
    CONTROL(BitmapText, _tfIntegral, at(226, 8, 96, 26), {.glyphs = glyphs::money, .align = Align::Center, .spaceX = -2});
};

struct QualifierUI : UIPanel {
    using Board = List<QualifierRowUI, Tournament::Standing>;

    CONTROL(Box, _mcBack, at());
    CONTROL(Image, _mcIcon2, at(-62, 130, 400, 500).in(_mcBack));
    /* Mirrors the other figure in place as well as in picture: one overhangs the left edge by 62,
       the other ends at 942 + 400 = 1342, 62 past the right. */
    CONTROL(Image, _mcIcon1, at(942, 130, 400, 500).in(_mcBack).mirrored());
    DECOR(Image, centredAt(640, 42, 400, 72), {"png.dialog.标题背景"});
    CONTROL(Words, _mcTitle, centredAt(640, 42, 250, 42), {"png.dialog.txt.天下烽歌"});
    DECOR(Button, at(1186, 6, 86, 86).named("close"), {"png.battle.btn_back"});
    CONTROL(PlateButton, _btnRule, at(20, 18, 170, 58), {.caption = "png.dialog.txt.规则介绍", .tone = Tone::Blue});
    DECOR(Plate, at(912, 24, 256, 48), {Plate::Strip});
    DECOR(Words, at(926, 33, 112, 30), {"png.dialog.btn.剩余积分"});
    CONTROL(BitmapText, _tfQualifierscore, at(1044, 35, 112, 26), {.glyphs = glyphs::money, .align = Align::Center, .spaceX = -2});
    CONTROL(Button, _btnRank, at(82, 602, 108, 108), {"png.dialog.btn.btn_排行"});
    CONTROL(Button, _btnShop, at(1090, 602, 108, 108), {"png.dialog.btn.积分商城"});

    /* Everything placed in this box uses its coordinates, so the board, headings and medals move
       together. */
    CONTROL(Box, _rankbox, at(266, 116));
    DECOR(Image, at(0, 0, 374, 588).in(_rankbox), {"png.dialog.qualifier.榜", 48});
    DECOR(Image, centredAt(187, 4, 244, 60).in(_rankbox), {"png.dialog.btn.btn_排行1"});
    /* Centred over the name column: 22 + 58 + 80 = 160. The points heading follows the same sum,
       22 + 226 + 48 = 296. */
    DECOR(Words, centredAt(160, 60, 80, 30).in(_rankbox), {"png.dialog.btn.姓名"});
    DECOR(Words, centredAt(296, 60, 80, 30).in(_rankbox), {"png.dialog.btn.积分"});
    /* Ten rows of 42 fill the 420, and nothing scrolls, so boardSize must not outgrow the height. */
    CONTROL(Board, _ranklist, at(22, 84, 330, 420).in(_rankbox), {.rows = Tournament::boardSize, .scrolls = false});
    /* The medals step by 42, the row height, and belong to the box and not to the rows; they stay
       in place even when the board is empty. */
    DECOR(Icon, at(32, 84, 42, 42).in(_rankbox), {"png.dialog.排名1"});
    DECOR(Icon, at(32, 126, 42, 42).in(_rankbox), {"png.dialog.排名2"});
    DECOR(Icon, at(32, 168, 42, 42).in(_rankbox), {"png.dialog.排名3"});
    DECOR(Divider, at(22, 510, 330, 8).in(_rankbox));
    DECOR(Words, centredAt(160, 546, 130, 34).in(_rankbox), {"png.dialog.btn.当前积分"});
    /* Lines up with the points column above, 22 + 226 = 248, at the same width. */
    CONTROL(BitmapText, _tfmineIntegral, at(248, 533, 96, 26).in(_rankbox), {.glyphs = glyphs::money, .align = Align::Center, .spaceX = -2});

    DECOR(Image, at(646, 76, 374, 270), {"png.dialog.qualifier.烽火"});
    DECOR(Image, at(646, 330, 374, 374), {"png.dialog.qualifier.榜", 48});
    DECOR(Heading, at(668, 344, 330, 36), {.text = "战　况", .size = theme::large, .align = Align::Center});
    DECOR(Plate, at(666, 384, 334, 200), {Plate::Well});
    /* Shares its rectangle with the log below, so it is meant for the time when the log has no
       entries. */
    CONTROL(Label, _tfNoLog, at(668, 388, 328, 192), {.text = "每轮的胜负将在此播报", .colour = theme::faint, .align = Align::Center});
    CONTROL(TextArea, _tfDesc, at(668, 388, 328, 192), {.size = theme::small, .readOnly = true, .markup = true, .bar = theme::verticalBar});
    CONTROL(PlateButton, _btnAction, centredAt(833, 638, 230, 74), {.tone = Tone::Red});
    CONTROL(Words, _mcAction, centredAt(115, 37, 120, 42).in(_btnAction), {"png.dialog.txt.参赛"});
    /* Covers y 588 to 684, which takes in the action button's 601 to 675, so only one of the two
       should show. */
    CONTROL(Box, _mcEnrolled, at(666, 588));
    CONTROL(Label, _mcOk, at(0, 0, 334, 32).in(_mcEnrolled), {.text = "已经报名", .colour = theme::jade, .align = Align::Center});
    CONTROL(PlateButton, _btnEnhance0, at(0, 36, 164, 60).in(_mcEnrolled), {.tone = Tone::Blue});
    CONTROL(PlateButton, _btnEnhance1, at(170, 36, 164, 60).in(_mcEnrolled), {.tone = Tone::Orange});
    /* These captions lie in the group, over the buttons: 82 is half of 164, and 66 is 36 + 30.
       They name no picture here, so one has to be set for each. */
    CONTROL(Words, _mcEnhance0, centredAt(82, 66, 116, 56).in(_mcEnrolled));
    CONTROL(Words, _mcEnhance1, centredAt(252, 66, 116, 56).in(_mcEnrolled));
};
