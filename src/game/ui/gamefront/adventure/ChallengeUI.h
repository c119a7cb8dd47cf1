/*
 * Lays out the arena: up to five holders stand on a stage, each a seat with a figure, a name, a
 * place and a button. Around them are the title, the rules button, the count of challenges left
 * and a cooldown bar with a paid way to clear it.
 */
#pragma once

#include "game/common/group/hero/HeroShowView.h"
#include "game/ui/common/group/Cell.h"

/// The origin is the point that the holder stands on.
struct ChallengeSeatUI : UIClip {
    ChallengeSeatUI()
        : UIClip(100, 100) {}
    CONTROL(HeroShowView, _mcHero, at());
    CONTROL(Label, _tfName, at(-140, 44, 280, 48), {.size = theme::heading, .colour = theme::gold, .align = Align::Center, .brush = true, .plate = cell::namePlate, .padding = 30});
    CONTROL(Icon, _mcPlace, at(-172, 34, 68, 68));
    // Runs from 440 above the standing point to 92 below it, the name plate's lower edge (44 +
    // 48), so the figure and its name take the same tap.
    CONTROL(Button, _btnInfo, at(-140, -440, 280, 532));
};

struct ChallengeUI : UIPanel {
    using Seats = List<ChallengeSeatUI, Ref<CampaignRankVO>>;
    struct Spot {
        double x, y, scale;
    };
    // The middle place comes first, at full size, then two pairs mirrored about x 640: 640 ± 290
    // gives 350 and 930, 640 ± 504 gives 136 and 1144. Keep a pair's two entries in step when
    // moving one.
    static constexpr Spot spots[] = {{640, 538, 1}, {350, 556, 0.7}, {930, 556, 0.7}, {136, 622, 0.7}, {1144, 622, 0.7}};

    DECOR(Image, at(0, 120, 1280, 600), {"png.dialog.challenge.擂台"});
    CONTROL(Seats, _mcPosList, fullScreen, {.scrolls = false, .free = true});
    CONTROL(Image, _mcTitle, centredAt(640, 42, 400, 72), {"png.dialog.标题背景"});
    DECOR(Words, centredAt(200, 36, 250, 42).in(_mcTitle), {"png.dialog.txt.擂台争霸"});
    DECOR(Button, at(1186, 6, 86, 86).named("close"), {"png.battle.战场返回"});
    CONTROL(PlateButton, _btnRule, at(20, 18, 170, 58), {.caption = "png.dialog.txt.规则介绍", .tone = Tone::Blue});

    CONTROL(Box, _mcTokenBox, at(930, 24));
    DECOR(Plate, at(0, 0, 232, 48).in(_mcTokenBox), {Plate::Strip});
    DECOR(Icon, at(10, 4, 40, 40).in(_mcTokenBox), {"png.dialog.icon.挑战4"});
    DECOR(Label, at(56, 0, 100, 48).in(_mcTokenBox), {.text = "挑战次数"});
    CONTROL(Heading, _tfTimes, at(156, 0, 64, 48).in(_mcTokenBox), {.size = theme::title, .align = Align::Center});

    // Centred on the screen with its 460-wide strip: 410 + 230 = 640. The bar's parts lie in this
    // box and go with it.
    CONTROL(Box, _mcCooldown, at(410, 650));
    DECOR(Plate, at(0, 0, 460, 62).in(_mcCooldown), {Plate::Strip});
    CONTROL(Words, _mcCountdown, at(16, 15, 124, 32).in(_mcCooldown), {"png.dialog.txt.挑战冷却"});
    // Scaling takes the width to 120 × 0.7 = 84, so the time ends at x 228, 10 short of the
    // button.
    CONTROL(BitmapText, _tfCountdown, at(144, 13, 120, 52).in(_mcCooldown).scaled(0.7), {.glyphs = glyphs::red, .align = Align::Center, .spaceX = -6});
    CONTROL(PlateButton, _btnClearTime, at(238, 6, 116, 50).in(_mcCooldown), {.label = "清除", .tone = Tone::Orange});
    // Groups the price so that it can be hidden apart from the bar; it starts 8 past the button's
    // end at 354.
    CONTROL(Box, _mcBox, at(362, 11).in(_mcCooldown));
    DECOR(Icon, at(0, 0, 42, 40).in(_mcBox), {"png.dialog.icon.元宝"});
    CONTROL(Label, _tfM2, at(46, 0, 46, 40).in(_mcBox), {.size = theme::large, .colour = theme::gold});
};
