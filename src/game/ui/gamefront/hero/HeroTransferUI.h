/*
 * Lays out a popup with two heroes side by side and, below them, one strip that serves two
 * purposes. The strip holds either two lines of explanation or a TransferPreviewUI, which shows
 * level and potential before and after. The second hero may still be unchosen, so its parts share
 * their place with an empty-slot button and a prompt. The panel code has to switch each of these
 * groups as a whole, since they overlap.
 */
#pragma once

#include "game/common/group/hero/HeroItemView.h"
#include "game/ui/common/group/hero/HeroParts.h"

struct TransferPreviewUI : UIClip {
    TransferPreviewUI()
        : UIClip(828, 160) {}

    CONTROL(Plate, _mcFloor, at(0, 0, 828, 160), {Plate::Card});
    DECOR(Image, at(35, 20, 120, 120), {cell::ground});
    CONTROL(Image, _mcPic, at(35, 20, 120, 120));
    /* Drawn over the picture and 5 wider on each side (30 + 5 = 35, 130 - 10 = 120), so it hides
       the picture's edge. */
    CONTROL(Image, _mcBorder, at(30, 15, 130, 130), {cell::border});
    CONTROL(BitmapText, _tfAmount, at(40, 110, 108, 26), {.align = Align::Right});
    CONTROL(Heading, _tfName, at(180, 38, 210, 44), {.size = theme::heading});
    DECOR(Label, at(180, 88, 210, 32), {.text = "点击更换", .colour = theme::faint});

    /* The level row; the potential row repeats it 60 lower, with the old value left of the arrow
       and the new one right of it. */
    DECOR(Heading, at(430, 30, 90, 40), {.text = "等级："});
    CONTROL(BitmapText, _tfLv0, at(516, 37, 90, 26), {.align = Align::Center});
    DECOR(Icon, at(620, 31, 44, 38), {"png.dialog.icon.绿箭头"});
    CONTROL(BitmapText, _tfLv1, at(678, 37, 90, 26), {.align = Align::Center});
    DECOR(Heading, at(430, 90, 90, 40), {.text = "潜力："});
    CONTROL(BitmapText, _tfPow0, at(516, 97, 90, 26), {.align = Align::Center});
    DECOR(Icon, at(620, 91, 44, 38), {"png.dialog.icon.绿箭头"});
    CONTROL(BitmapText, _tfPow1, at(678, 97, 90, 26), {.align = Align::Center});
};

struct HeroTransferUI : UIPanelPop {
    DECOR(PopupFrame, centredWindow(900, 560), {"png.dialog.txt.传功"});

    DECOR(Plate, at(226, 156, 364, 186), {Plate::Well});
    CONTROL(HeroItemView, _mcInfo, at(248, 184));
    CONTROL(NamePlate, _tfName, at(394, 194, 176, 46), {.plate = cell::namePlate});
    DECOR(Words, at(402, 264, 72, 34), {"png.dialog.txt.品质"});
    CONTROL(Icon, _mcType, at(482, 256, 84, 50));

    /* Mirrored to point from the second hero to the first. Its centre is midway between the wells:
       (590 + 690) / 2 = 640. */
    DECOR(Icon, centredAt(640, 249, 78, 70).mirrored(), {"png.dialog.icon.绿箭头"});

    DECOR(Plate, at(690, 156, 364, 186), {Plate::Well});
    CONTROL(HeroItemView, _mcInfo1, at(712, 184));
    /* Covers the same spot as _mcInfo1, so one of the two is to be shown at a time. */
    CONTROL(Button, _btnEmpty, at(712, 184, 130, 130), {"png.dialog.十字底"});
    CONTROL(NamePlate, _tfName1, at(858, 194, 176, 46), {.plate = cell::namePlate});
    /* A CONTROL, unlike the same caption on the left, so that it can be hidden while no second
       hero is chosen. */
    CONTROL(Words, _tfPing, at(866, 264, 72, 34), {"png.dialog.txt.品质"});
    CONTROL(Icon, _mcType1, at(946, 256, 84, 50));
    /* Runs from y 226 to 272 and so crosses both the name plate and the quality caption; it
       belongs to the empty state. */
    CONTROL(Heading, _tfText1, at(852, 226, 192, 46), {.text = "选择传功武将", .align = Align::Center});

    DECOR(Plate, at(226, 360, 828, 160), {Plate::Well});
    CONTROL(Label, _tfText0, at(226, 392, 828, 44), {.text = "武将传功后可以返还培养时消耗的仙丹", .size = theme::large, .align = Align::Center});
    CONTROL(Label, _tfText2, at(226, 444, 828, 44), {.text = "武将传功之后将会隐退", .size = theme::large, .colour = theme::jade, .align = Align::Center});
    /* Has the size and place of the plate at (226, 360) and therefore covers _tfText0 and
       _tfText2. */
    CONTROL(TransferPreviewUI, _mcChange, at(226, 360));

    CONTROL(PlateButton, _btnUpgrade, at(550, 542), {"png.dialog.txt.传功_btn"});
};
