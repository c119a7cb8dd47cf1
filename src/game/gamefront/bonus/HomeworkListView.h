#pragma once

#include "game/ui/gamefront/bonus/HomeworkListUI.h"

/// The day's tasks, and the chests that their activity score opens.
class HomeworkListView : public HomeworkListUI {
public:
    HomeworkListView();
    void init();
    void redraw();
};
