/*
 * Lays out a hero's entry in the picture book. The hero stands on a stage at the left and stays in
 * view, while three tabs at the right lead to a description with attributes and skill, the hero's
 * relations, and the places where its souls can be had. The three pages overlap inside one view
 * stack, so they rely on it to show one at a time.
 */
#pragma once

#include "game/common/group/hero/HeroAttrItemView.h"
#include "game/common/group/hero/HeroShowView.h"
#include "game/common/group/item/EveryItemView.h"
#include "game/common/group/skill/SkillItemView.h"
#include "game/gamefront/hero/SoulSources.h"
#include "game/ui/common/group/hero/HeroParts.h"

struct CardAttrUI : UIClip {
    CardAttrUI()
        : UIClip(226, 84) {}

    DECOR(Plate, at(0, 0, 226, 84), {Plate::Card});
    /* The attribute icon is enlarged for this card; the name and the number beside it are centred
       on the card's 84 height, the number by 29 + 26 / 2 = 42. */
    CONTROL(HeroAttrItemView, _mcItem, at(14, 17).scaled(1.45));
    CONTROL(Label, _tfName, at(78, 0, 56, 84), {.colour = theme::gold});
    CONTROL(BitmapText, _tfNum, at(134, 29, 80, 26), {.align = Align::Center});
};

struct RelationRowUI : UIClip {
    using Members = List<EveryItemView, Ref<VOBase>>;

    RelationRowUI()
        : UIClip(676, 160) {}

    DECOR(Plate, at(0, 0, 676, 160), {Plate::Card});
    /* The label's skin holds two frames one above the other, so a row can change its look by
       switching the frame. */
    CONTROL(Clip, _mcLabel, at(6, 10, 232, 42), {.skin = "png.dialog.卷标", .rows = 2});
    CONTROL(Heading, _tfName, at(22, 10, 190, 42), {.markup = true});
    CONTROL(Members, _mcList, at(20, 58), {.columns = 5, .rows = 1, .spaceX = 8, .cellScale = 0.7, .scrolls = false});
    /* Groups the bonus's strip, icon, arrow and value, so a relation without a bonus to show can
       drop them with one call. Positions inside count from (516, 78). */
    CONTROL(Box, _mcAtt, at(516, 78));
    DECOR(Plate, at(20, 6, 128, 38).in(_mcAtt), {Plate::Strip});
    CONTROL(Icon, _mcIcon, at(0, 0, 50, 50).in(_mcAtt));
    DECOR(Icon, at(52, 11, 24, 28).in(_mcAtt), {"png.dialog.icon.增益"});
    CONTROL(Label, _tfAtt, at(78, 6, 64, 38).in(_mcAtt), {.size = theme::large, .colour = theme::jade, .bold = true});
};

struct SourceRowUI : UIClip {
    SourceRowUI()
        : UIClip(676, 160) {}

    DECOR(Plate, at(0, 0, 676, 160), {Plate::Card});
    CONTROL(Clip, _mcLabel, at(6, 18, 320, 48), {.skin = "png.dialog.卷标", .rows = 2});
    CONTROL(Heading, _tfName, at(22, 18, 270, 48), {.markup = true});
    CONTROL(Label, _tfDesc, at(24, 76, 480, 68), {.size = theme::text, .wrap = true, .middle = true});
    CONTROL(Button, _btnGo, at(516, 48, 140, 64), {.skin = "png.dialog.btn.前往底", .caption = "png.dialog.txt.前往", .grid = 24});
};

struct HeroInfoUI : UIPanelPop {
    using Attributes = List<CardAttrUI, Ref<AttrHeroVO>>;
    using Relations = List<RelationRowUI, Ref<RelationVO>>;
    using Sources = List<SourceRowUI, SoulSource>;

    DECOR(PopupFrame, at(36, 44, 1208, 664), {"png.dialog.txt.武将图鉴"});

    DECOR(Image, at(72, 100, 410, 574), {"png.dialog.点将台"});
    /* 277 is the middle of the stage, 72 + 410 / 2, so the hero is placed by its middle and not by
       a left edge. */
    CONTROL(HeroShowView, _mcHero, at(277, 584).scaled(0.92));
    CONTROL(NameBanner, _tfName, at(90, 122, 54, 170));
    CONTROL(Image, _mcSoul, at(85, 298, 64, 64), {"png.dialog.英雄魂"});
    CONTROL(Button, _btnGroup, at(372, 116, 92, 50), {.fit = Fit::Contain});

    /* The labels run in the same order as the pages added to _mcContent below: info, relations,
       sources. Reordering one means reordering the other. */
    CONTROL(TabBar, _mcTab, at(504, 102), {.labels = {"武将信息", "羁绊组合", "获得途径"}, .itemWidth = 160});
    DECOR(Plate, at(494, 156, 714, 518), {Plate::Well});
    CONTROL(ViewStack, _mcContent, at(504, 167));

    /* A plain box makes a single page of many parts; the other two pages are lists and need no
       wrapper. */
    CONTROL(Box, _mcInfoPage, at().in(_mcContent));
    DECOR(Words, at(16, 8, 90, 40).in(_mcInfoPage), {"png.dialog.txt.简介"});
    CONTROL(Label, _tfDesc, at(10, 54, 674, 166).in(_mcInfoPage), {.size = theme::large, .brush = true, .wrap = true, .middle = true, .leading = 8, .plate = "png.dialog.对话框底图小", .grid = 32, .padding = 28});
    DECOR(Words, at(16, 244, 90, 40).in(_mcInfoPage), {"png.dialog.txt.属性"});
    CONTROL(Attributes, _mcAttruse, at(10, 296).in(_mcInfoPage), {.columns = 2, .rows = 2, .spaceX = 10, .spaceY = 10, .scrolls = false});
    DECOR(Heading, at(500, 244, 174, 40).in(_mcInfoPage), {.text = "天赋技能", .size = theme::heading, .align = Align::Center});
    CONTROL(SkillDictItemView, _mcSkill, at(522, 296).in(_mcInfoPage));

    /* Three rows take 3 × 160 + 2 × 8 = 496, which leaves 11 above and below in the well. The rows
       end at 1180 and the well at 1208, and that strip is left for the scroll bar. */
    CONTROL(Relations, _mcRelations, at().in(_mcContent), {.rows = 3, .spaceY = 8, .bar = theme::verticalBar});
    CONTROL(Sources, _mcSource, at().in(_mcContent), {.rows = 3, .spaceY = 8, .bar = theme::verticalBar});
};
