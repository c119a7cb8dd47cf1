#pragma once

#include "game/ui/gamefront/adventure/WorshipUI.h"
#include "routes/adventure.h"

/// The server's idol with his line-up, and the faith that everyone has offered him.
class WorshipView : public WorshipUI {
public:
    WorshipView();

    void init();

private:
    void showIdol();
    void showFaith();
};
