/*
 * Sets a hero portrait beside a scrolling list of archives.
 */
#pragma once

#include "game/gamefront/bonus/ArchiveListItemView.h"

struct ArchiveListUI : UIClip {
    using Archives = List<ArchiveListItemView, Ref<FestivityArchiveVO>>;

    DECOR(Plate, at(0, 0, 1168, 536), {Plate::Well});
    CONTROL(Portrait, _mcChar, at(0, 40, 356, 460), {"hero_120"});
    /* Three rows take 3 * 166 + 2 * 6 = 510, leaving 13 above and below in the 536-high well. */
    CONTROL(Archives, _mcArchives, at(356, 13), {.rows = 3, .spaceY = 6, .bar = theme::verticalBar});
};
