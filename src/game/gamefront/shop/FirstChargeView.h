#pragma once

#include "game/ui/gamefront/shop/FirstChargeUI.h"
#include "routes/shop.h"

/// Shows what a player's first charge brings.
class FirstChargeView : public FirstChargeUI {
public:
    FirstChargeView();
    void init();
};
