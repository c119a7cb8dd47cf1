#pragma once

#include "game/common/component/Shade.h"
#include "game/ui/Kit.h"

struct TaskTipUI : UIClip {
    TaskTipUI()
        : UIClip(1280, 720) {}
    CONTROL(Shade, _mcShade, at(0, 0, 1280, 720).faded(0.4).solid());
    CONTROL(Box, _mcTip, at(0, 0, 200, 152));
    CONTROL(Image, _mcHead, at(54, 4, 92, 92).in(_mcTip));
    DECOR(Image, at(50, 0, 100, 100).in(_mcTip), {"png.dialog.msg.人物角色框"});
    DECOR(Image, at(0, 100, 200, 52).in(_mcTip), {"png.battle.战场信息底板"});
    CONTROL(Label, _tfTip, at(12, 104, 176, 44).in(_mcTip), {.size = theme::small, .colour = theme::white, .align = Align::Center, .wrap = true, .middle = true, .leading = 0});
    CONTROL(Box, _mcArrow, at());
    /// Its point 12 short of the frame. Short enough that its bob, 50 back along its axis, stays clear of a row above.
    CONTROL(Image, _mcArrowPic, at(34, 13, 54, 42).in(_mcArrow), {"png.dialog.icon.绿箭头"});
    CONTROL(Button, _btnTip, at(), {.skin = "png.dialog.技能mouseover", .grid = 24});
};
