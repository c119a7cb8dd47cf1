#pragma once

#include "game/ui/gamefront/index/ArmyInfoUI.h"

/// The main screen's line-up and current technologies. It listens to nothing: the main screen refreshes it.
class ArmyInfoView : public ArmyInfoUI {
public:
    ArmyInfoView();

    void updateArmy();
    void updateTech();

private:
    /// Whose line-up the cells show. Every login brings a new record.
    std::weak_ptr<Object> owner;
};
