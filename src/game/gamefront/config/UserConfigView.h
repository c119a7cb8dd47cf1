#pragma once

#include "game/ui/gamefront/config/UserConfigUI.h"

/// The player's settings. The sound boxes act at once, and are undone unless they are saved.
class UserConfigView : public UserConfigUI {
public:
    UserConfigView();

    void init();

private:
    void gc() override;
    void save();
};
