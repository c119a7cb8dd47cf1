#pragma once

#include "game/ui/gamefront/hero/HeroListUI.h"
#include "routes/hero.h"

/// The player's heroes and souls, and the way to everything that makes a hero grow.
class HeroListView : public HeroListUI {
public:
    HeroListView();

    void init(const HeroListArgs& args);

private:
    void onSelectTab(int index);
    void showHeroList(SortOrder order = SortOrder::Keep, const Texts& leftOut = {});
    void drawRow(RosterRowUI& cell, const RosterRow& row);
    void openHero(const RosterRow& row);
    /// What the row's green button does.
    void act(const RosterRow& row);
    Callback<> redraw();

    RosterTab tab = RosterTab::Heroes;
};
