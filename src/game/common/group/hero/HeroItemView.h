#pragma once

#include "db/Records.h"
#include "game/ui/common/group/hero/HeroItemUI.h"

/// A hero's head in the border of its grade, with the level if it is owned.
class HeroItemView : public HeroItemUI {
public:
    void setDataSource(const Ref<PlayerHeroVO>& hero);
    void setDataSource(const Ref<HeroVO>& hero);
    /// The key of one of the player's heroes, or a static hero's id.
    void setDataSource(const QString& id);
    void clear() { setDataSource(Ref<HeroVO>()); }
};
