#pragma once

#include "game/ui/gamefront/adventure/CallbackGiftUI.h"
#include "routes/adventure.h"

/// The banquet, which restores stamina once in each of its windows.
class CallbackGiftView : public CallbackGiftUI {
public:
    CallbackGiftView();

    void init();

private:
    void tick();
    void onBtnAction();
};
