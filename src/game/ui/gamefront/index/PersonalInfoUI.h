/*
 * Lays out a popup with the player's portrait, level and experience, a table of six currencies and
 * scores, and two cards that tell how long stamina and tokens take to recover. The table has two
 * columns with rows 47 apart, and the second card repeats the first 100 lower. Several member
 * names are close to each other, so the caption beside a number is the better guide to what
 * belongs in it.
 */
#pragma once

#include "game/ui/Kit.h"

struct PersonalInfoUI : UIPanelPop {
    /* The frame is not closable, so leaving the panel rests on its own buttons. */
    DECOR(PopupFrame, at(190, 46, 900, 654), {.title = "png.dialog.msg.个人信1", .closable = false});

    CONTROL(Image, _imgPic, at(238, 104, 120, 120));
    DECOR(Image, at(232, 98, 132, 132), {.skin = "png.dialog.msg.人物角色框"});
    CONTROL(Heading, _tfName, at(390, 100, 640, 44), {.size = theme::title});
    DECOR(Words, at(390, 150, 200, 38), {.skin = "png.dialog.msg.level", .align = Align::Left});
    CONTROL(BitmapText, _tfLv, at(506, 157));
    DECOR(Words, at(660, 150, 200, 38), {.skin = "png.dialog.msg.msgvip等级", .align = Align::Left});
    /* The VIP level, going by the caption beside it; the player's level is _tfLv. */
    CONTROL(BitmapText, _tfLvNumber, at(822, 157));
    CONTROL(Meter, _mcExpProgress, at(390, 198, 656, 30));
    /* Lies over the meter, 2 inside its top and bottom, and is declared after it so that the text
       stays readable. */
    CONTROL(BitmapText, _tfExp, at(390, 200, 656, 26), {.align = Align::Center});

    DECOR(Plate, at(228, 244, 824, 156));
    DECOR(Words, at(256, 256, 180, 38), {.skin = "png.dialog.msg.元宝", .align = Align::Left});
    CONTROL(BitmapText, _tfgold, at(440, 263));
    DECOR(Words, at(660, 256, 180, 38), {.skin = "png.dialog.msg.铜钱", .align = Align::Left});
    CONTROL(BitmapText, _tfcopper, at(850, 263));
    /* The sign for ten thousand, 100 right of where the number starts. In this table the copper
       and _tfwar values have one, each a separate part that can be hidden when the full number is
       shown. */
    CONTROL(Words, _imgCopper, at(950, 262, 28, 28), {.skin = "png.dialog.txt.万"});
    DECOR(Words, at(256, 303, 180, 38), {.skin = "png.dialog.msg.令牌2", .align = Align::Left});
    /* Belongs to the token row of the table. _tftoken1 is the other kind of token on the right,
       and _tftoken2 is the number on the recovery card below. */
    CONTROL(BitmapText, _tftoken, at(440, 310));
    DECOR(Words, at(660, 303, 180, 38), {.skin = "png.dialog.msg.争霸令", .align = Align::Left});
    CONTROL(BitmapText, _tftoken1, at(850, 310));
    DECOR(Words, at(256, 350, 180, 38), {.skin = "png.dialog.msg.烽歌积分", .align = Align::Left});
    CONTROL(BitmapText, _tfqualifier, at(440, 357));
    DECOR(Words, at(660, 350, 180, 38), {.skin = "png.dialog.msg.争霸积分", .align = Align::Left});
    CONTROL(BitmapText, _tfwar, at(850, 357));
    CONTROL(Words, _imgwar, at(950, 356, 28, 28), {.skin = "png.dialog.txt.万"});

    DECOR(Plate, at(228, 410, 824, 92), {.kind = Plate::Card});
    DECOR(Icon, at(254, 424, 64, 64), {.skin = "png.index.体力"});
    CONTROL(BitmapText, _tfpower, at(336, 443));
    DECOR(Words, at(490, 423, 170, 30), {.skin = "png.dialog.msg.体力恢复时间"});
    /* Time to the next recovery; _tftime2 below it is the time until full. _tftime3 and _tftime4
       do the same for tokens. */
    CONTROL(Label, _tftime1, at(680, 423, 150, 30), {.colour = theme::jade});
    DECOR(Words, at(490, 459, 170, 30), {.skin = "png.dialog.msg.体力全部恢复"});
    CONTROL(Label, _tftime2, at(680, 459, 150, 30), {.colour = theme::jade});
    /* `.label` takes plain text, whereas `.caption`, as on _btnOk, names a picture of the words. */
    CONTROL(PlateButton, _btnWar, at(884, 428, 144, 56), {.label = "前往", .tone = Tone::Orange});

    DECOR(Plate, at(228, 510, 824, 92), {.kind = Plate::Card});
    DECOR(Icon, at(254, 524, 64, 64), {.skin = "png.index.令牌"});
    CONTROL(BitmapText, _tftoken2, at(336, 543));
    DECOR(Words, at(490, 523, 170, 30), {.skin = "png.dialog.msg.令牌恢复时间"});
    CONTROL(Label, _tftime3, at(680, 523, 150, 30), {.colour = theme::jade});
    DECOR(Words, at(490, 559, 170, 30), {.skin = "png.dialog.msg.令牌全部恢复"});
    CONTROL(Label, _tftime4, at(680, 559, 150, 30), {.colour = theme::jade});
    CONTROL(PlateButton, _btnPieceSkill, at(884, 528, 144, 56), {.label = "前往", .tone = Tone::Orange});

    CONTROL(PlateButton, _btnOk, at(550, 612), {.caption = "png.dialog.txt.确定"});
};
