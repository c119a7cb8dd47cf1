#pragma once

#include "game/ui/gamefront/battle/BattleRankUI.h"
#include "routes/battle.h"

/// The server's ranking of one war. It opens when the answer has come.
class BattleRankView : public BattleRankUI {
public:
    BattleRankView();

    void init(const WarArgs& args);

private:
    void onGetBattleRank(const Value& answer);
};
