#pragma once

#include "game/ui/gamefront/config/UserConfigUI.h"

/// The player's settings. The sound boxes act at once, and are undone unless they are saved.
class UserConfigView : public UserConfigUI {
public:
    UserConfigView();

    void init();
    void close(const QString& type = {}) override;

private:
    void save();
};
