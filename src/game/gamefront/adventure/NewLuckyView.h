/*
 * Declares a screen that redraws its countdown and its bet separately.
 */
#pragma once

#include "game/ui/gamefront/adventure/NewLuckyUI.h"
#include "routes/adventure.h"

/// The hourly lottery: three digits.
class NewLuckyView : public NewLuckyUI {
public:
    NewLuckyView();
    void init();

private:
    void drawBet();
    void drawCountdown();
    void chooseDigit(int slot);
    void bet();

    // Set by drawBet(); while it is true, bet() sends nothing.
    bool betStands = false;
};
