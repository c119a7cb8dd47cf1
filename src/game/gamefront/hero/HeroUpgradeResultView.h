/*
 * init stores the training answer and the hero, which the attribute cells read, and close reports
 * back through the callback held in result.
 */
#pragma once

#include "game/ui/gamefront/hero/HeroUpgradeResultUI.h"
#include "routes/hero.h"

/// A training's outcome, to be kept or dropped.
class HeroUpgradeResultView : public HeroUpgradeResultUI {
public:
    HeroUpgradeResultView();

    void init(const HeroUpgradeResultArgs& args);
    void close(const QString& type = {}) override;

private:
    void onAttruseRender(AttrChangeUI& cell, const AttrHeroVO& attribute) const;
    void onTrainingComplete();

    HeroUpgradeResultArgs result;
    Ref<PlayerHeroVO> hero;
};
