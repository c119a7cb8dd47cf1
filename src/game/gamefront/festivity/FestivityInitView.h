#pragma once

#include "game/ui/gamefront/festivity/FestivityInitUI.h"
#include "routes/festivity.h"

/// The carnival: its days, a day's pages and a page's goals.
class FestivityInitView : public FestivityInitUI {
public:
    FestivityInitView();
    void init();

private:
    void showDay();
    void showPage();
    void fillPage();
    void claim(const Carnival::Goal& goal);
    void onClaimed();
    void countDown(double end);

    /// The index of today's button, or of the last once the days have run out.
    int today = 0;
};
