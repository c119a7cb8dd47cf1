#pragma once

#include "game/ui/gamefront/adventure/VoteRewardUI.h"
#include "routes/adventure.h"

/// The daily lottery's last draw and its prizes.
class VoteRewardView : public VoteRewardUI {
public:
    VoteRewardView();
    void init();
};
