/*
 * The buttons, a refresh and a drag of the list all end in showPage, which reads the page from the
 * list itself, so no page number is kept here.
 */
#include "game/common/component/PageCutView.h"

#include "Config.h"

PageCutView::PageCutView() {
    _btnLeft.onClick = [this] { turn(-1); };
    _btnRight.onClick = [this] { turn(1); };
    setVisible(false);
}

void PageCutView::bind(ListBase& list, double rowSpace) {
    if (Config::deviceType == "ios") {
        list.setRowSpace(rowSpace);
        setTarget(list);
    } else {
        list.scrollBar().setAlpha(0);
        list.scrollBar().setInput(false);
        removeFromParent();
    }
}

void PageCutView::rewind() {
    // Where bind has set no target, refresh then just hides the switcher.
    if (target)
        target->setPage(0);
    refresh();
}

void PageCutView::setTarget(ListBase& list) {
    target = &list;
    // The list can still be dragged.
    list.onScroll.connect(life, [this] { showPage(); });
    refresh();
}

void PageCutView::refresh() {
    setVisible(target && target->count() > 0);
    if (visible())
        turn(0);
}

void PageCutView::turn(int step) {
    target->setPage(target->page() + step);
    showPage();
}

void PageCutView::showPage() {
    // Pages count from 0, so page 0 of 3 reads "1/3".
    _tfPage.setText(QString("%1/%2").arg(target->page() + 1).arg(target->pageCount()));
}
