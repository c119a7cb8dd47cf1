/*
 * Switches between the daily tasks and the archives and keeps the marks on both tabs up to date.
 * Selecting a tab also fills its pane, through `showTab`.
 */
#include "game/gamefront/bonus/HomeworkView.h"

#include "game/Game.h"
#include "game/common/Guidance.h"
#include "game/gamefront/bonus/HomeworkRules.h"

namespace {

enum { tasksTab, archivesTab };

} // namespace

HomeworkView::HomeworkView() {
    _mcTab.onSelect = [this](int tab) { showTab(tab); };
}

void HomeworkView::init(const HomeworkArgs& args) {
    using namespace PassportEvent;
    // Any id other than the archives' opens the tasks.
    _mcTab.reselect(args.tabId == archivesTab ? archivesTab : tasksTab);
    listen({HOMEWORK_UPDATE, STICKHOMEWORK_UPDATE}, [this] {
        _mcHomework.redraw();
        showMarks();
    });
    // Progress in an archive changes the marks alone; the archive list refreshes itself after a
    // claim.
    listen({FESTIVITYSTAT_UPDATE, FESTIVITYITEMS_UPDATE}, [this] { showMarks(); });
    showMarks();
    open();
    Guidance::initTask(*this);
}

void HomeworkView::showTab(int tab) {
    _mcHomework.setVisible(tab == tasksTab);
    _mcArchive.setVisible(tab == archivesTab);
    if (tab == tasksTab)
        _mcHomework.init();
    else
        _mcArchive.init();
}

void HomeworkView::showMarks() {
    _mcHomeworkTip.setVisible(HomeworkRules::chestWaits());
    _mcArchiveTip.setVisible(HomeworkRules::archiveWaits());
}
