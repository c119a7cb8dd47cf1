#pragma once

#include "game/ui/gamefront/index/PersonalInfoUI.h"

/// The lord's card. Only its countdowns change while it is open.
class PersonalInfoView : public PersonalInfoUI {
public:
    PersonalInfoView();

    void init();

private:
    void showMessage(const PassportVO& player);
    void onTimeEvent();
};
