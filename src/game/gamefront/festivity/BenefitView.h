#pragma once

#include "game/ui/gamefront/festivity/BenefitUI.h"
#include "routes/festivity.h"

/// Picks one reward of a hero gift.
class BenefitView : public BenefitUI {
public:
    BenefitView();
    void init(const BenefitArgs& args);

private:
    void claim();

    BenefitArgs gift;
    int choice = -1;
};
