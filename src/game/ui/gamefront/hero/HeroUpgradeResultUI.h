#pragma once

#include "game/common/group/hero/HeroItemView.h"
#include "game/ui/common/group/hero/HeroParts.h"

struct HeroUpgradeResultUI : UIPanelPop {
    // Deep enough for the buttons to stand below the potentials, and the buttons far enough apart, for the tutorial's
    // bubble beside the confirm button to cover neither.
    DECOR(PopupFrame, centredWindow(960, 600), {"png.dialog.txt.试练结果"});

    DECOR(Plate, at(196, 180, 250, 320), {Plate::Well});
    CONTROL(HeroItemView, _mcInfo, at(256, 198));
    CONTROL(NamePlate, _tfName, at(226, 340, 190, 42));
    DECOR(Words, at(240, 398, 72, 34), {"png.dialog.txt.品质"});
    CONTROL(Icon, _mcQual, at(320, 390, 84, 50));
    DECOR(Label, at(220, 450, 116, 34), {.text = "拥有仙丹：", .colour = theme::jade});
    CONTROL(BitmapText, _tfItem, at(338, 454));

    DECOR(ComparisonUI, at(464, 180, 620, 320));
    CONTROL(AttrChanges, _mcAttruse, at(464, 236), {.rows = 4, .spaceY = 6, .scrolls = false});
    DECOR(Heading, at(510, 448, 90, 38), {.text = "潜力："});
    CONTROL(BitmapText, _tfHidd0, at(596, 454));
    DECOR(Heading, at(864, 448, 90, 38), {.text = "潜力："});
    CONTROL(BitmapText, _tfHidd1, at(950, 454));

    DECOR(PlateButton, at(330, 576).named("cancel"), {.caption = "png.dialog.txt.散功", .tone = Tone::Orange});
    CONTROL(PlateButton, _btnOk, at(720, 576), {"png.dialog.txt.确定"});
};
