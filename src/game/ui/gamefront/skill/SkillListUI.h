/*
 * Lays out the skill list, which serves for browsing and for picking. The tick in each row and the
 * two buttons at the top right start hidden, and have to be shown for picking. The title frame is
 * a member, so its picture can be changed to suit.
 */
#pragma once

#include "game/common/component/PageCutView.h"
#include "game/common/group/skill/SkillListItemView.h"

struct SkillRowUI : UIClip {
    SkillRowUI()
        : UIClip(555, 156) {}
    CONTROL(SkillListInfoItemView, _mcInfo, at());
    CONTROL(PlateButton, _btnUse, cell::rowButton);
    CONTROL(Tick, _mcSelect, at(452, 46, 64, 64).hidden());
};

struct SkillListUI : UIPanelPop {
    using Rows = List<SkillRowUI, SkillRow>;

    CONTROL(PopupFrame, _mcTitle, at(20, 42, 1240, 670), {"png.dialog.txt.技能列表"});
    CONTROL(Button, _btnSelect, at(76, 88, 152, 54), {"png.dialog.btn.筛选"});
    CONTROL(Clip, _clipPiace, at(240, 88, 54, 54), {.skin = "png.dialog.btn.clip_排序", .rows = 2});
    /* Given no skin, it lies over _clipPiace as a press area 4 larger on every side; the clip
       shows the picture. */
    CONTROL(Button, _btnPiace, at(236, 84, 62, 62));
    CONTROL(PlateButton, _allselebtn, at(872, 88, 170, 54).hidden(), {.label = "自动选择", .tone = Tone::Blue});
    CONTROL(PlateButton, _btnSelectOk, at(1054, 88, 150, 54).hidden(), {.label = "确定"});
    DECOR(Plate, at(56, 148, 1168, 536), {Plate::Well});
    CONTROL(Rows, _mcItem, at(78, 160, 1124, 512), {.columns = 2, .rows = 3, .spaceX = 14, .spaceY = 6});
    CONTROL(PageCutView, _mcPage, at(513, 86));
};
