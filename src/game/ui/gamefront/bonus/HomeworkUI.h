/*
 * Hosts the task and archive pages at one spot under two tabs. Neither page starts hidden, so the
 * tab handler must show only one.
 */
#pragma once

#include "game/gamefront/bonus/ArchiveListView.h"
#include "game/gamefront/bonus/HomeworkListView.h"

struct HomeworkUI : UIPanel {
    DECOR(ScreenFrame, fullScreen, {.title = "png.dialog.txt.日常任务"});
    CONTROL(TabBar, _mcTab, at(70, 96), {.labels = {"每日活跃", "威名远扬"}});
    CONTROL(RedDot, _mcHomeworkTip, at(216, 90));
    CONTROL(RedDot, _mcArchiveTip, at(390, 90));
    CONTROL(HomeworkListView, _mcHomework, at(56, 148));
    CONTROL(ArchiveListView, _mcArchive, at(56, 148));
};
