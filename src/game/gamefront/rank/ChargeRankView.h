#pragma once

#include "game/ui/gamefront/rank/ChargeRankUI.h"
#include "routes/rank.h"

/// Who has charged the most, and who has spent the most.
class ChargeRankView : public ChargeRankUI {
public:
    ChargeRankView();
    void init(const ChargeRankArgs& args);

private:
    void showTab(int tab);
    void drawRow(ChargeRankRowUI& row, const Value& entry) const;
};
