#pragma once

#include "game/ui/gamefront/bug/ContactInfoUI.h"
#include "routes/bug.h"

/// Asks how to reach the player, for the refund of phone credit.
class ContactInfoView : public ContactInfoUI {
public:
    ContactInfoView();
    void init();

private:
    void send();
};
