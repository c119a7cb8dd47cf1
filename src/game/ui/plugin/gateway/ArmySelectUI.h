/*
 * Lays out the choice of a starting hero: three portraits on the left, the chosen hero in the
 * middle, and a description, four attributes and a confirm button on the right. Choosing a
 * portrait is meant to refresh the middle and the right, which hold no content of their own.
 */
#pragma once

#include "game/common/group/hero/HeroShowView.h"

struct StartingAttributeUI : UIClip {
    StartingAttributeUI()
        : UIClip(200, 56) {}
    DECOR(Plate, at(0, 6, 200, 44), {Plate::Strip});
    CONTROL(Icon, _mcType, at(4, 4, 48, 48));
    CONTROL(Label, _tfName, at(58, 6, 60, 44));
    CONTROL(BitmapText, _tfNum, at(112, 15, 76), {.align = Align::Right});
};

struct ArmySelectUI : UIPanel {
    using Attributes = List<StartingAttributeUI, Ref<AttrHeroVO>>;

    CONTROL(RadioGroup, _mcHeroes, at(56, 96));
    /* The skin numbers 7, 18 and 95 do not follow from the indexes 0 to 2, so a new hero needs
       both changed. */
    CONTROL(Button, item0, at(0, 0, 160, 160).in(_mcHeroes), {.skin = "png.index.btn.radio_7", .states = 2});
    CONTROL(Button, item1, at(0, 184, 160, 160).in(_mcHeroes), {.skin = "png.index.btn.radio_18", .states = 2});
    CONTROL(Button, item2, at(0, 368, 160, 160).in(_mcHeroes), {.skin = "png.index.btn.radio_95", .states = 2});
    CONTROL(HeroShowView, _mcHero, at(480, 612));
    CONTROL(Words, _mcTxt, at(370, 56, 220, 68), {"png.dialog.txt.高成长"});

    DECOR(PopupFrame, at(740, 70, 500, 600), {.closable = false});
    DECOR(Words, at(890, 106, 200, 44), {"png.dialog.txt.简介"});
    DECOR(Plate, at(780, 158, 420, 180), {Plate::Well});
    /* Fills the same rectangle as the plate; the padding keeps the text off its edge. */
    CONTROL(Label, _tfDesc, at(780, 158, 420, 180), {.size = theme::text, .wrap = true, .leading = 10, .padding = 20});
    DECOR(Words, at(890, 358, 200, 44), {"png.dialog.txt.属性"});
    CONTROL(Attributes, _mcAttruse, at(784, 412), {.columns = 2, .rows = 2, .spaceX = 12, .spaceY = 6});
    CONTROL(PlateButton, _btnGet, at(880, 560, 220, 72), {.caption = "png.dialog.txt.招募"});
};
