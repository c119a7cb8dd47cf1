#pragma once

#include "game/ui/gamefront/adventure/TaoBaoUI.h"
#include "routes/adventure.h"

/// The shop whose six offers the server rotates.
class TaoBaoView : public TaoBaoUI {
public:
    TaoBaoView();

    void init();

private:
    void showOffers();
    void showTokens();
    void tick();
    void onBtnRefresh();

    int tokens = 0;
};
