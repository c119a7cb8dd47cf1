#pragma once

#include "game/ui/gamefront/hero/HeroSoulBreakUpUI.h"
#include "routes/hero.h"

/// Awakening: spends a hero's souls, one step a press.
class HeroSoulBreakUpView : public HeroSoulBreakUpUI {
public:
    HeroSoulBreakUpView();

    void init(const OwnedHeroArgs& args);
    void close(const QString& type = {}) override;

private:
    void initHeroInfo();
    void onAttruseRender(AttrChangeUI& cell, const AttrHeroVO& attribute) const;
    void onHeroBreakUp();

    OwnedHeroArgs request;
    Ref<PlayerHeroVO> hero;
    /// The souls that the next step takes; 0 at the limit.
    int cost = 0;
    bool changed = false;
};
