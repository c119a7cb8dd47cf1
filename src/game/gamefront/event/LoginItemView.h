#pragma once

#include "db/Records.h"
#include "game/ui/gamefront/event/LoginItemUI.h"

/// A card of the login draw. Without a prize it lies face down.
class LoginItemView : public LoginItemUI {
public:
    static constexpr double restX = 7;

    /// Narrows to a line, takes the face and widens again.
    void turnTo(const Ref<VOBase>& prize = {}, double amount = 0);
    /// Lies face down at once.
    void reset();

private:
    void showFace(const Ref<VOBase>& prize, double amount);
};
