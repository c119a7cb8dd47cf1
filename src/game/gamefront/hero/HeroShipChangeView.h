#pragma once

#include "game/gamefront/hero/HeroListTempView.h"

/// Picks a hero for a position, for a position's partner slot, or for the opener.
class HeroShipChangeView : public HeroListTempView {
public:
    void init(const HeroShipChangeArgs& args);

private:
    void onHeroRender(HeroPickRowUI& cell, const HeroRow& row) override;
    void choose(const HeroRow& row);
    void finish(const QString& heroId);
};
