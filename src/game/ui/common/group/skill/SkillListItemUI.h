/*
 * Lays out a skill's list card: the bordered picture and level on the left, the name at the top,
 * and two rows beneath for the effect and the trigger rate. The mark at the right for an equipped
 * skill starts hidden, above the line for the hero who uses it.
 */
#pragma once

#include "game/ui/common/group/Cell.h"

struct SkillListItemUI : UIClip {
    SkillListItemUI()
        : UIClip(555, 156) {}
    DECOR(Plate, at(0, 0, 555, 156), {Plate::Card});
    DECOR(Image, at(18, 18, 120, 120), {cell::ground});
    CONTROL(Image, _mcPic, at(18, 18, 120, 120));
    CONTROL(Image, _mcBorder, at(13, 13, 130, 130), {cell::border});
    CONTROL(BitmapText, _tfLevel, at(13, 109, 130, 26), {.align = Align::Center, .spaceX = -1, .text = ""});
    CONTROL(Label, _tfName, at(150, 16, 270, 42), {.size = theme::heading, .colour = theme::gold, .brush = true, .plate = theme::nameStrip, .padding = 14});
    CONTROL(Label, _tfBUffName, at(162, 68, 112, 32), {.size = theme::text});
    CONTROL(Icon, _mcType, at(268, 68, 32, 32));
    /* Starts 3 below the label's top so that both centre on y 84: 71 + 13 and 68 + 16. */
    CONTROL(BitmapText, _tfAtt, at(306, 71, 112, 26), {.text = ""});
    DECOR(Label, at(162, 106, 112, 32), {.text = "触发几率", .size = theme::text});
    CONTROL(BitmapText, _tfRate, at(306, 109, 112, 26), {.text = ""});
    CONTROL(Icon, _mcUse, at(440, 8, 92, 54).hidden(), {"png.dialog.txt.已装备"});
    CONTROL(Label, _tfHeroUse, at(424, 60, 120, 26), {.colour = theme::sky, .align = Align::Center});
};
