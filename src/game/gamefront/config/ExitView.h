#pragma once

#include "game/ui/gamefront/config/ExitUI.h"

/// What the back key opens, on any screen and with or without a player.
class ExitView : public ExitUI {
public:
    ExitView();

    void init();
    void close(const QString& type = {}) override;

private:
    void goTo(const Ref<DialogVO>& target);
};
