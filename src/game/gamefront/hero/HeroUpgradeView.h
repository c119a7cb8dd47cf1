/*
 * init stores the request and opens, updateHeroInfo fills the dialog and runs again after each
 * result is closed, and close calls the opener back.
 */
#pragma once

#include "game/ui/gamefront/hero/HeroUpgradeUI.h"
#include "routes/hero.h"

/// Training: turns a hero's potential into attribute points.
class HeroUpgradeView : public HeroUpgradeUI {
public:
    HeroUpgradeView();

    void init(const OwnedHeroArgs& args);
    void close(const QString& type = {}) override;

private:
    void updateHeroInfo();
    void onBtnUpgrade();
    void onBtnUpgradePreview(const Value& answer);

    OwnedHeroArgs request;
    Ref<PlayerHeroVO> hero;
};
