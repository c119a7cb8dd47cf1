#pragma once

#include "game/ui/gamefront/config/help/HelpUI.h"

/// The strategy guide.
class HelpView : public HelpUI {
public:
    HelpView();

    void init();
};
