#pragma once

#include "game/ui/gamefront/adventure/VoteRewardUI.h"
#include "routes/adventure.h"

/// The hourly lottery's latest draws.
class LuckyRewardView : public VoteRewardUI {
public:
    LuckyRewardView();
    void init();
};
