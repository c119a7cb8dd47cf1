/*
 * Shows the adventures as one row of overlapping cards in a scrolling panel, under a title and an
 * exit button.
 */
#pragma once

#include "game/gamefront/adventure/AdventureItemView.h"
#include "game/ui/gamefront/adventure/ModeParts.h"

struct AdventureListUI : UIPanel {
    using Cards = List<AdventureItemView, Ref<ActivityVO>>;

    CONTROL(Box, _mcTitle, modeTitle);
    DECOR(Image, at(0, 0, 400, 72).in(_mcTitle), {"png.dialog.标题背景"});
    CONTROL(Words, _mcName, centredAt(200, 36, 250, 42).in(_mcTitle), {"png.dialog.txt.奇遇"});
    CONTROL(ScrollPanel, _mcPanel, at(0, 126, 1280, 540));
    CONTROL(Cards, _mcAdventures, at(64, 0).in(_mcPanel.content), {.columns = 0, .rows = 1, .spaceX = -50, .horizontal = true, .scrolls = false});
    /* Lies in the scrolled content so that it moves with the cards, and takes no input so that
       taps reach what is beneath it. */
    CONTROL(Clip, _mcEffect, at(140, 392, 240, 106).in(_mcPanel.content).noInput(), {.skin = "png.dialog.clip_道具发光", .rows = 4, .interval = 120});
    DECOR(Button, modeExit, {"png.battle.战场返回"});
};
