#pragma once

#include "game/ui/gamefront/adventure/RankItemUI.h"

/// The world boss's board: the live scores while its campaign is on, else the last result.
class RankItemView : public RankItemUI {
public:
    RankItemView();

    void setDataSource(const Ref<CampaignVO>& campaign);
};
