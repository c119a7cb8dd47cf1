#pragma once

#include "game/ui/gamefront/adventure/ChallengeUI.h"
#include "routes/adventure.h"

/// The arena: five seats and their holders.
class ChallengeView : public ChallengeUI {
public:
    ChallengeView();
    void init();

private:
    void drawAttempts();
    void drawCooldown();
};
