#pragma once

#include "game/ui/gamefront/event/LoginSignUI.h"

/// The event screen's pane for the daily draw among nine cards.
class LoginSignView : public LoginSignUI {
public:
    LoginSignView();
    void start();
    void stop();

private:
    LoginItemView& card(int index) const { return _mcItems.cell(index)->_mcItem; }
    void draw(int index);
    void showPrize(int index, const Value& result);
    void showDecoys(int won);
    void showDrawsLeft(int draws);

    int drawsShown = 0;
};
