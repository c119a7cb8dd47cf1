#pragma once

#include "game/ui/gamefront/battle/PVPListUI.h"
#include "routes/battle.h"

/// The ladder: the opponents on offer, the top ten, and the rewards of yesterday's rank.
class PVPListView : public PVPListUI {
public:
    PVPListView();
    void init();

private:
    enum Page { Contest, TopTen, Rewards };

    void onTabSelect(int page);
    void showRows(const Value& list);
    void drawRow(LadderRowUI& cell, const Value& row);
    void drawBand(LadderBandUI& cell, const Ref<LadderScoreVO>& band);
    void drawFreeFights();
    void drawCooldown();
    void challenge(int rank);
    void onExecuteComplete(const Value& answer);
};
