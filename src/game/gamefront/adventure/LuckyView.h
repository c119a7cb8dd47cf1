#pragma once

#include "game/gamefront/adventure/Bets.h"
#include "game/ui/gamefront/adventure/LuckyUI.h"
#include "routes/adventure.h"

/// The daily lottery: five different numbers out of twenty.
class LuckyView : public LuckyUI {
public:
    LuckyView();
    void init();
    /// Shows the bet that stands, or an empty choice.
    void update();

private:
    void toggle(int number);
    void pickAtRandom();
    void bet();

    Bets::Picks choice;
};
