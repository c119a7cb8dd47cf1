#pragma once

#include "game/common/Carnival.h"
#include "game/ui/gamefront/festivity/FestivityItemUI.h"

/// A goal of the carnival. Its screen handles the claim.
class FestivityItemView : public FestivityItemUI {
public:
    FestivityItemView();
    void setDataSource(const Carnival::Goal& goal);
};
