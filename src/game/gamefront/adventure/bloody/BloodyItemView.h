#pragma once

#include "game/ui/gamefront/adventure/bloody/BloodyItemUI.h"

/// How far a run of the trial tower has come, and its bonuses.
class BloodyItemView : public BloodyItemUI {
public:
    void setDataSource(const Ref<CampaignBloodVO>& run);
};
