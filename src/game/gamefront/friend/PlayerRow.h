#pragma once

#include "game/ui/gamefront/friend/PlayerRowUI.h"

class PlayerRow : public PlayerRowUI {
public:
    using PlayerRowUI::PlayerRowUI;

    void showPlayer(const Ref<PassportVO>& player);
    /// Of a stranger only the name is known.
    void showStranger(const QString& name);
};
