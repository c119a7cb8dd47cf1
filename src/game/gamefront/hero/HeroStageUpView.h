#pragma once

#include "game/ui/gamefront/hero/HeroStageUpUI.h"
#include "routes/hero.h"

/// Advancement: raises a fully awakened hero to its next quality.
class HeroStageUpView : public HeroStageUpUI {
public:
    HeroStageUpView();

    void init(const OwnedHeroArgs& args);

private:
    void showQualities();
    void showValues();
    void showStone(const HeroQualityVO& quality);
    void onHeroStageUpComplete();

    Ref<PlayerHeroVO> hero;
    Callback<> advanced;
};
