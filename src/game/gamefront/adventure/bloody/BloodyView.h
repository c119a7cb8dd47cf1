#pragma once

#include "game/ui/gamefront/adventure/bloody/BloodyUI.h"
#include "routes/adventure.h"
#include "service/action/Facade.h"

/// The trial tower: shows the step that the player's runs have reached, and sends the choice made on it.
class BloodyView : public BloodyUI {
public:
    BloodyView();

    void init();

private:
    void showStep();
    OnAnswer thenShowStep();
    void onStart();
    void onOffer(const Ref<BloodyEnhanceVO>& offer);
    void onDifficulty(const Ref<BloodyDifficultyVO>& difficulty);

    Ref<CampaignBloodVO> run;
};
