#pragma once

#include "game/common/group/item/GotoItemView.h"
#include "game/ui/common/card/CardUI.h"

/// The read-only card of a skill or a piece of equipment.
struct SkillInfoUI : CardUI {
    using Sources = List<GotoItemView, Ref<VOBase>>;

    SkillInfoUI()
        : CardUI(centredWindow(1144, 570)) {}
    DECOR(Plate, at(506, 60, 602, 474).in(frame));
    DECOR(Words, at(707, 72, 200, 36).in(frame), {"png.dialog.txt.获得途径"});
    CONTROL(Sources, _mcGet, at(520, 118, 580, 402).in(frame), {.rows = 3, .spaceY = 6, .bar = theme::verticalBar});
};
