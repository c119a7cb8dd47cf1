/*
 * Lays out the worship hall: a row of five heroes, a faith meter with four reward chests under it,
 * and two worship buttons at the sides with their red dots and remaining times. WorshipHeroUI and
 * WorshipChestUI are the cells of the two lists. They hold layout alone, and the lists are typed
 * by the records they show.
 */
#pragma once

#include "game/common/group/hero/HeroShowView.h"
#include "game/ui/gamefront/adventure/ModeParts.h"

struct WorshipHeroUI : UIClip {
    WorshipHeroUI()
        : UIClip(244, 430) {}

    CONTROL(HeroShowView, _mcHero, at(122, 352).scaled(0.7));
    CONTROL(Label, _tfName, at(47, 388, 150, 36), {.colour = theme::gold, .align = Align::Center, .plate = theme::nameStrip, .padding = 10});
    /* The button has no picture and is declared after the hero and the name, so it covers both as
       one area to press, down to the name's lower edge at 424. */
    CONTROL(Button, _btnInfo, at(22, 40, 200, 384));
};

struct WorshipChestUI : UIClip {
    WorshipChestUI()
        : UIClip(140, 122) {}

    /* The skin holds three frames for the state of the chest. The picture ends at 100, so the name
       starting at 90 overlaps its foot by 10. */
    CONTROL(Clip, _mcBox, at(18, -4, 104, 104), {.skin = "png.dialog.clip_box3", .rows = 3});
    CONTROL(Label, _tfName, at(0, 90, 140, 30), {.size = theme::small, .align = Align::Center});
};

struct WorshipUI : UIPanel {
    using Heroes = List<WorshipHeroUI, Ref<PlayerHeroVO>>;
    using Chests = List<WorshipChestUI, Ref<WorshipSettingVO>>;

    DECOR(Image, fullScreen, {"jpg.dialog.膜拜殿"});
    /* Five cells of 244 fill the width of 1220, leaving no space between heroes. */
    CONTROL(Heroes, _mcHeroList, at(30, 76, 1220, 430), {.columns = 5, .rows = 1, .horizontal = true, .keepEmpty = true});
    CONTROL(Heading, _tfName, modeTitle, {.size = theme::title, .align = Align::Center, .plate = "png.dialog.worship.匾额", .grid = 30, .padding = 60});

    DECOR(Plate, at(290, 514, 700, 196), {Plate::Frame});
    DECOR(Words, at(322, 532, 150, 34), {"png.dialog.txt.当前信仰值"});
    CONTROL(Meter, _mcLife, at(562, 538, 396, 24));
    CONTROL(BitmapText, _tfScore, at(474, 537, 84, 26), {.align = Align::Center});
    /* Four chests of 140 with three gaps of 20 fill the width of 620, which is centred on the
       screen at x 640. */
    CONTROL(Chests, _mcActivityList, at(330, 574, 620, 122), {.columns = 4, .rows = 1, .spaceX = 20, .scrolls = false});

    CONTROL(Button, _btnMember, at(68, 516, 156, 156), {"png.dialog.worship.香炉"});
    DECOR(Words, at(66, 628, 160, 44), {"png.dialog.txt.膜拜至尊"});
    CONTROL(RedDot, _mcMemberTip, at(188, 526));
    CONTROL(Label, _tfMemberTimes, at(101, 676, 90, 34), {.align = Align::Center, .plate = theme::nameStrip});
    /* The set on this side is the left one moved by 988: button, caption, red dot and times. Keep
       the same shift when either side changes. */
    CONTROL(Button, _btnBoss, at(1056, 516, 156, 156), {"png.dialog.worship.玉玺"});
    DECOR(Words, at(1054, 628, 160, 44), {"png.dialog.txt.魔界至尊"});
    CONTROL(RedDot, _mcBossTip, at(1176, 526));
    CONTROL(Label, _tfBossTimes, at(1089, 676, 90, 34), {.align = Align::Center, .plate = theme::nameStrip});

    CONTROL(PlateButton, _btnRule, at(20, 20, 180, 58), {.caption = "png.dialog.txt.规则介绍", .tone = Tone::Blue});
    DECOR(Button, modeExit, {"png.battle.战场返回"});
};
