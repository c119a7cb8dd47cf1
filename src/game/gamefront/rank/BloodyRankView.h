#pragma once

#include "game/ui/gamefront/rank/BloodyRankUI.h"
#include "routes/rank.h"

/// The boards of the trial tower's three groups.
class BloodyRankView : public BloodyRankUI {
public:
    BloodyRankView();

    void init();

private:
    void showBoard(int group);
    void showRow(BloodyRankRowUI& row, const Value& entry, int index) const;
};
