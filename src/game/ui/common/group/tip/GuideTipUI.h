/*
 * Lays out a full-screen guide: a speech balloon with a picture of words, a hero beside it and a
 * row of buttons along the balloon's foot.
 */
#pragma once

#include "db/RecordTypes.h"
#include "game/ui/Kit.h"

struct GuideButtonUI : UIClip {
    GuideButtonUI()
        : UIClip(110, 62) {}
    CONTROL(PlateButton, _btnUse, at(0, 0, 110, 62));
    CONTROL(Words, _mcBtnName, at(15, 12, 80, 36));
};

struct GuideTipUI : UIClip {
    using Buttons = List<GuideButtonUI, Ref<TipButtonVO>>;

    GuideTipUI()
        : UIClip(1280, 720) {}
    CONTROL(Image, _mcBg, at(280, 330, 720, 246), {"png.dialog.聊天框", 64});
    CONTROL(Image, _mcHero, at(850, 560).scaled(0.72));
    CONTROL(Words, _mcText, at(296, 360, 420, 120));
    /* Three buttons of 110 with gaps of 100 span 530, from x 370 to 900, inside the balloon's 280
       to 1000. */
    CONTROL(Buttons, _mcList, at(370, 486), {.columns = 3, .rows = 1, .spaceX = 100, .scrolls = false});
};
