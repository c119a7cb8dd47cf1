#pragma once

#include "game/ui/gamefront/adventure/LuckySelectUI.h"
#include "routes/adventure.h"

/// Picks one digit of the hourly bet. The only way out is to choose.
class LuckySelectView : public LuckySelectUI {
public:
    LuckySelectView();
    void init(const LuckySelectArgs& args);

private:
    LuckySelectArgs request;
};
