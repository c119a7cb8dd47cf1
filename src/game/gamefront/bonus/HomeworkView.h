#pragma once

#include "game/ui/gamefront/bonus/HomeworkUI.h"
#include "routes/bonus.h"

/// The daily tasks and the archives, a tab each.
class HomeworkView : public HomeworkUI {
public:
    HomeworkView();
    void init(const HomeworkArgs& args);

private:
    void showTab(int tab);
    void showMarks();
};
