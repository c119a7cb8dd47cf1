#pragma once

#include "game/common/LineUp.h"
#include "game/common/group/hero/HeroShowView.h"
#include "game/ui/common/group/Cell.h"

struct ArmyCellUI : UIClip {
    static constexpr double breadth = 180;

    ArmyCellUI()
        : UIClip(breadth, 350) {}

    CONTROL(HeroShowView, _mcHero, at(90, 290).scaled(0.62));
    CONTROL(Image, _mcLock, centredAt(90, 170, 96, 96), {"png.dialog.icon.锁定"});
    CONTROL(Heading, _tfName, at(5, 312, 170, 38), {.align = Align::Center, .plate = cell::namePlate, .padding = 12});
};

struct ArmyInfoUI : UIClip {
    using Positions = List<ArmyCellUI, LineUpEntry>;
    /// Keeps the outer figures, which are wider than their cells, on the screen.
    static constexpr double margin = 50;

    ArmyInfoUI()
        : UIClip(1280, 720) {}

    CONTROL(ScrollPanel, _mcPanel, fullScreen);
    /// Ends 150 above the bottom menu, where the tutorial's arrows to its buttons come down and bob.
    CONTROL(Positions, _mcHeroes, at(0, 110).in(_mcPanel.content), {.rows = 1, .spaceX = 50, .horizontal = true, .scrolls = false, .selectable = true});
    /// Lets the last cell scroll clear of the buttons at the right edge.
    CONTROL(Box, _mcEnd, at(0, 110, 110, 1).in(_mcPanel.content));

    CONTROL(Image, _mcTech0, at(21, 127, 76, 76));
    CONTROL(Image, _mcTech1, at(107, 127, 76, 76));
    DECOR(Image, at(12, 119, 180, 98), {"png.index.pingfeng"});
    CONTROL(Button, _btnTech, at(12, 119, 180, 98));
};
