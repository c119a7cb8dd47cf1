#pragma once

#include "db/RecordTypes.h"
#include "game/ui/gamefront/battle/fight/FighterIconUI.h"

/// A fighter's head, name and life, at the top of the fight.
class FighterIconView : public FighterIconUI {
public:
    /// Given the same fighter again, the bar moves on from where it is.
    void setDataSource(const Ref<PKHeroVO>& fighter);

private:
    Ref<PKHeroVO> entry;
};
