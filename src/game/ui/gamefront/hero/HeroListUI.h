#pragma once

#include "game/common/component/PageCutView.h"
#include "game/common/group/hero/HeroListItemView.h"
#include "game/gamefront/hero/Roster.h"

struct RosterRowUI : UIClip {
    /// `_btnUse0` stands below `_btnUse1`, or alone and taller. Training stays on top, with room above it for the
    /// tutorial's arrow, which comes down from above onto whatever it points at.
    static constexpr QRectF lowerButton{428, 94, 114, 54}, soleButton{428, 42, 114, 68};

    RosterRowUI()
        : UIClip(555, 156) {
        // The buttons take the stamp's usual place.
        _mcInfo._mcUse.setPos(262, 12);
        _mcInfo._mcUse.setSize(84, 50);
        _mcInfo._mcUse.raise();
    }

    CONTROL(HeroListItemView, _mcInfo, at());
    CONTROL(PlateButton, _btnUse0, Place{lowerButton});
    CONTROL(PlateButton, _btnUse1, at(428, 34, 114, 54), {.label = "试练", .tone = Tone::Red});
    CONTROL(Label, _tfAmount, at(416, 116, 132, 28), {.size = theme::tiny, .align = Align::Center});
};

struct HeroListUI : UIPanel {
    using Rows = List<RosterRowUI, RosterRow>;

    DECOR(ScreenFrame, fullScreen, {"png.dialog.txt.武将"});
    // Narrow enough to end before the first row's training button.
    CONTROL(TabBar, _mcTab, at(70, 102), {.labels = {"武将", "武魂转生", "武灵觉醒", "武神进阶"}, .itemWidth = 112});
    CONTROL(Button, _btnPic, at(840, 100, 140, 50), {"png.dialog.btn.图鉴"});
    CONTROL(Button, _btnSelect, at(990, 100, 140, 50), {"png.dialog.btn.筛选"});
    CONTROL(Clip, _clipPiace, at(1142, 97, 56, 56), {.skin = "png.dialog.btn.clip_排序", .rows = 2});
    CONTROL(Button, _btnPiace, at(1142, 97, 56, 56));
    DECOR(Plate, at(66, 156, 1148, 526), {Plate::Well});
    CONTROL(Rows, _mcItem, at(79, 169), {.columns = 2, .rows = 3, .spaceX = 12, .spaceY = 16});
    CONTROL(PageCutView, _mcPage, at(513, 626));
};
