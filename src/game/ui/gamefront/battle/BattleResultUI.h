/*
 * Lays out the result of a battle, with one box for victory and one for defeat over a shared
 * background. Victory shows the hero at the left, up to three stars, experience and rewards;
 * defeat shows the hero at the right, experience and ways to grow stronger. Both boxes sit at the
 * origin and overlap, so the code that shows the result must hide one of them. Their children use
 * screen coordinates.
 */
#pragma once

#include "game/common/group/hero/HeroShowView.h"
#include "game/common/group/item/EveryItemView.h"
#include "game/ui/Kit.h"

struct BattleResultUI : UIPanel {
    using Rewards = List<EveryItemView, Ref<ZitemVO>>;

    DECOR(Image, fullScreen.faded(0.35), {"png.comp.black"});
    /* The background lies outside both boxes and has two frames, so it stays on screen when a box
       is hidden and changes its look by frame. */
    CONTROL(Clip, _mcBack, at(170, 136, 940, 540), {.skin = "png.battle.战场信息框", .rows = 2});
    /* The button is not a named member, so the name "close" is what identifies it. */
    DECOR(Button, at(12, 8, 86, 86).named("close"), {"png.battle.战场返回"});

    CONTROL(Box, _mcSuccess, at());
    DECOR(Image, centredAt(345, 400, 400, 400).in(_mcSuccess).faded(0.7), {"png.battle.光芒"});
    CONTROL(HeroShowView, _mcLeft, at(345, 556).in(_mcSuccess).scaled(0.8));
    DECOR(Words, centredAt(345, 632, 260, 44).in(_mcSuccess), {"png.dialog.txt.敌羞"});
    CONTROL(Icon, _mcResult, centredAt(760, 110, 480, 216).in(_mcSuccess), {"png.battle.胜利"});
    /* Each star is its own clip with two frames, so the stars can be lit one by one. They stand
       104 apart around x 760, with the middle one larger and 8 higher. */
    CONTROL(Clip, _mcStar1, centredAt(656, 258, 84, 80).in(_mcSuccess), {.skin = "png.battle.星数", .rows = 2});
    CONTROL(Clip, _mcStar2, centredAt(760, 250, 101, 96).in(_mcSuccess), {.skin = "png.battle.星数", .rows = 2});
    CONTROL(Clip, _mcStar3, centredAt(864, 258, 84, 80).in(_mcSuccess), {.skin = "png.battle.星数", .rows = 2});
    DECOR(Plate, at(510, 312, 550, 52).in(_mcSuccess));
    DECOR(Heading, at(528, 312, 70, 52).in(_mcSuccess), {"经验"});
    DECOR(Icon, at(610, 317, 42, 42).in(_mcSuccess), {"png.battle.经验"});
    CONTROL(BitmapText, _tfExp1, at(664, 321).in(_mcSuccess).scaled(1.3), {glyphs::money});
    DECOR(Plate, at(510, 374, 550, 196).in(_mcSuccess));
    DECOR(Heading, at(528, 374, 70, 196).in(_mcSuccess), {"奖励"});
    /* This word for no rewards starts at the same x as _mcList, so it is meant for an empty list. */
    CONTROL(Heading, _tfNone, at(610, 374, 130, 196).in(_mcSuccess), {.text = "无", .colour = theme::faint});
    CONTROL(Rewards, _mcList, at(610, 407).in(_mcSuccess), {.columns = 3, .rows = 1, .spaceX = 18, .scrolls = false});
    CONTROL(PlateButton, _btnReturn0, at(570, 586).in(_mcSuccess), {.caption = "png.battle.重打", .tone = Tone::Orange});
    CONTROL(PlateButton, _btnNext, at(790, 586).in(_mcSuccess), {"png.battle.下一关"});

    CONTROL(Box, _mcFail, at());
    /* The box carries the position and the mirroring, and the hero sits at its origin with just a
       scale. An offset given to _mcRight would be mirrored too. */
    CONTROL(Box, _mcVictor, at(925, 580).in(_mcFail).mirrored());
    CONTROL(HeroShowView, _mcRight, at().in(_mcVictor).scaled(0.85));
    DECOR(Icon, centredAt(490, 110, 480, 216).in(_mcFail), {"png.battle.失败"});
    DECOR(Words, centredAt(490, 256, 380, 62).in(_mcFail), {"png.dialog.txt.一万年"});
    DECOR(Plate, at(230, 312, 520, 52).in(_mcFail));
    DECOR(Heading, at(248, 312, 70, 52).in(_mcFail), {"经验"});
    DECOR(Icon, at(330, 317, 42, 42).in(_mcFail), {"png.battle.经验"});
    /* Defeat has its own experience figure, so setting _tfExp1 leaves this one unchanged. */
    CONTROL(BitmapText, _tfExp2, at(384, 321).in(_mcFail).scaled(1.3), {glyphs::money});
    DECOR(Plate, at(230, 374, 520, 196).in(_mcFail));
    DECOR(Image, centredAt(490, 472, 480, 170).in(_mcFail), {"png.battle.变强之道"});
    /* Three buttons of 136 with gaps of 14 run from 272 to 708, centred on x 490 like the rest of
       the defeat column. */
    CONTROL(PlateButton, _btnHero, at(272, 586, 136, 64).in(_mcFail), {.caption = "png.battle.培养", .tone = Tone::Blue});
    CONTROL(PlateButton, _btnUp, at(422, 586, 136, 64).in(_mcFail), {.caption = "png.dialog.txt.强化_btn", .tone = Tone::Blue});
    CONTROL(PlateButton, _btnReturn1, at(572, 586, 136, 64).in(_mcFail), {.caption = "png.battle.重打", .tone = Tone::Orange});

    /* This button belongs to neither box, so hiding them leaves it on screen. It runs from 692 to
       828 and overlaps _btnNext at 790 and the end of _btnReturn1 at 708, so it is an alternative
       to those buttons. */
    CONTROL(PlateButton, _btnOk, at(692, 586, 136, 64), {"png.dialog.txt.确定"});
};
