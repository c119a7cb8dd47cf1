#pragma once

#include "game/ui/gamefront/bonus/DailyUI.h"
#include "routes/bonus.h"

/// The seven-day gift: one a day, in order.
class DailyView : public DailyUI {
public:
    DailyView();
    void init();

private:
    void showDay();
    void onClaimed(const Value& answer);

    /// Today's tab, fixed while the screen is open.
    int today = 0;
};
