#pragma once

#include "game/ui/gamefront/hero/HeroListTempUI.h"
#include "routes/hero.h"

/// The hero picker's list: which heroes it offers, their order and the grade filter.
class HeroListTempView : public HeroListTempUI {
protected:
    HeroListTempView();

    void initHeroList(SortOrder order, const Texts& leftOut = {});
    virtual void onHeroRender(HeroPickRowUI& cell, const HeroRow& row);

    HeroShipChangeArgs request;
};
