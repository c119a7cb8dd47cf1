/*
 * Lays out the column that the derived cards share: picture, name, quality and effect on an upper
 * plate, the description on a lower one. A derived card passes its window, the frame takes that
 * place, and the rest is positioned inside the frame, so the column moves with it.
 */
#pragma once

#include "game/common/group/equip/EquipAttrView.h"
#include "game/common/group/item/EveryItemView.h"

/// What all skill and equipment cards have: a column 460 wide at the window's left.
struct CardUI : UIPanelPop {
    using Specials = List<EquipAttrView, SpecialValue>;

    explicit CardUI(const Place& window)
        : window(window) {}
    // Must stand above frame, which is placed with it, since members initialise in declaration
    // order.
    const Place window;

    CONTROL(PopupFrame, frame, window, {"png.dialog.txt.物品信息"});
    // Ends at x 496, which leaves the 36 points of margin in the narrowest window used, 532 wide.
    DECOR(Plate, at(36, 60, 460, 264).in(frame));
    DECOR(Image, at(30, 54, 190, 190).in(frame).faded(0.5), {"png.index.btn.外发光"});
    CONTROL(EveryItemView, _mcInfo, at(60, 84).in(frame).noInput());
    CONTROL(Heading, _tfName, at(210, 82, 266, 46).in(frame), {.size = theme::heading, .plate = theme::nameStrip, .padding = 14});
    DECOR(Words, at(222, 140, 64, 34).in(frame), {"png.dialog.txt.品质"});
    CONTROL(Words, _mcQual, at(294, 136, 42, 42).in(frame));
    // This mark and the time limit below start hidden, each with its figure; a view has to show
    // both halves of a pair.
    CONTROL(Image, _mcBreakup, at(384, 138, 38, 38).in(frame).hidden(), {"png.dialog.icon.熔炼标记"});
    CONTROL(BitmapText, _tfBreakup, at(428, 144, 40, 26).in(frame).hidden(), {glyphs::green});
    CONTROL(Image, _mcTime, at(222, 184, 32, 32).in(frame).hidden(), {"png.dialog.icon.时限"});
    CONTROL(Label, _tfTime, at(260, 184, 220, 32).in(frame).hidden(), {.colour = theme::red});
    DECOR(Divider, at(52, 226, 428, 8).in(frame));
    CONTROL(Heading, _tfTitle, at(62, 256, 64, 40).in(frame), {"效果"});
    CONTROL(Label, _tfBuff, at(140, 240, 190, 72).in(frame), {.size = theme::text, .wrap = true, .middle = true});
    CONTROL(Icon, _mcType, at(326, 257, 38, 38).in(frame));
    CONTROL(BitmapText, _tfNum, at(370, 260, 96, 26).in(frame).scaled(1.2));
    // Two cells of 132 with a gap of 80 span x 84 to 428, over the title, text and number of the
    // single effect above, so the two forms would overlap if shown together.
    CONTROL(Specials, _mcAttrs, at(84, 240).in(frame).noInput(), {.columns = 2, .rows = 2, .spaceX = 80, .scrolls = false});
    DECOR(Plate, at(36, 334, 460, 200).in(frame));
    DECOR(Words, at(60, 346, 120, 34).in(frame), {"png.dialog.txt.简介", Align::Left});
    DECOR(Divider, at(52, 384, 428, 8).in(frame));
    CONTROL(Label, _tfDesc, at(60, 400, 412, 124).in(frame), {.size = theme::text, .wrap = true, .leading = 6});
};
