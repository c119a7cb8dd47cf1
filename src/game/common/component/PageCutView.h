#pragma once

#include "game/ui/common/component/PageCutUI.h"

/// Turns a list by whole pages.
class PageCutView : public PageCutUI {
public:
    PageCutView();

    /// For a screen's constructor. Only "ios" pages: elsewhere the switcher leaves, and the list scrolls by dragging.
    void bind(ListBase& list, double rowSpace = 3);
    /// For a screen that has given its list new rows: back to the first page. Does nothing on a device without pages.
    void rewind();

    void setTarget(ListBase& list);
    void refresh();

private:
    void turn(int step);
    void showPage();

    Checked<ListBase> target;
};
