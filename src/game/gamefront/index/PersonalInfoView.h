#pragma once

#include "game/ui/gamefront/index/PersonalInfoUI.h"

/// The lord's card. Only its countdowns change while it is open.
class PersonalInfoView : public PersonalInfoUI {
public:
    PersonalInfoView();

    void init();

private:
    void showMessage(const PassportVO& player);
    /// The milliseconds to the next refill, while something is short of its cap.
    std::optional<double> onTimeEvent();
};
