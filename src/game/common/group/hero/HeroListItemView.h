#pragma once

#include "db/Records.h"
#include "game/ui/common/group/hero/HeroListItemUI.h"

/// A hero's row: head, level, name, awakenings and the four attributes. Each value hides the stamp and the soul mark.
class HeroListItemView : public HeroListItemUI {
public:
    HeroListItemView();

    void setDataSource(const Ref<PlayerHeroVO>& hero);
    void setDataSource(const Ref<HeroVO>& hero);
    /// Stamps the row by a hero row's `isstage`.
    void showStatus(int isstage);

private:
    void show(const Ref<HeroVO>& hero, const Ref<PlayerHeroVO>& owned);

    /// The record whose attributes are shown.
    Value attributes;
};
