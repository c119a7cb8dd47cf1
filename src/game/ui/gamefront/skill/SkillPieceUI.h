/*
 * Lays out the fragment page: a selectable column of skill sets on the left and the merge board
 * for one set on the right.
 */
#pragma once

#include "game/common/group/skill/SkillPieceListItemView.h"
#include "game/gamefront/skill/SkillPieceMergeView.h"

struct SkillPieceUI : UIPanel {
    using Sets = List<SkillPieceListItemView, SkillSetRow>;

    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.残章合成"});
    CONTROL(Plate, _mcBack, at(56, 96, 332, 588));
    CONTROL(Sets, _mcPiece, at(72, 110, 300, 560), {.rows = 4, .spaceY = 6, .selectable = true});
    CONTROL(SkillPieceMergeView, _mcItem, at(400, 96));
    /* Lies over the board's upper right. Its parts use the box's own coordinates, so they move and
       hide with it. */
    CONTROL(Box, _mcTokenBox, at(1030, 112));
    DECOR(Plate, at(16, 8, 160, 44).in(_mcTokenBox), {Plate::Strip});
    DECOR(Icon, at(0, 0, 48, 60).in(_mcTokenBox), {"png.index.令牌"});
    CONTROL(BitmapText, _tfToken, at(48, 14, 100, 26).in(_mcTokenBox).scaled(1.2), {.align = Align::Center});
};
