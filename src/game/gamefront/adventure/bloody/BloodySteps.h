#pragma once

#include "game/ui/gamefront/adventure/bloody/BloodyStepsUI.h"

// The trial tower's step panels. They show a run and its choices; the screen acts on a choice.

class BloodyStartItemView : public BloodyStartItemUI {
public:
    BloodyStartItemView();
    void start();
};

class BloodyInitItemView : public BloodyInitItemUI {
public:
    BloodyInitItemView();
    void setDataSource(const Ref<CampaignBloodVO>& run);
};

class BloodyBattleItemView : public BloodyBattleItemUI {
public:
    BloodyBattleItemView();
    void setDataSource(const Ref<CampaignBloodVO>& run);
};

class BloodyEnhanceItemView : public BloodyEnhanceItemUI {
public:
    BloodyEnhanceItemView();
    void setDataSource(const Ref<CampaignBloodVO>& run);
};

class BloodyDrawItemView : public BloodyDrawItemUI {
public:
    BloodyDrawItemView();
    void setDataSource(const Ref<CampaignBloodVO>& run);
};

class BloodyResultItemView : public BloodyResultItemUI {
public:
    BloodyResultItemView();
    void start();
};
