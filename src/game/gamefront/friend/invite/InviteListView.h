#pragma once

#include "game/ui/gamefront/friend/invite/InviteListUI.h"

/// The player's invitation code, a friend's to enter, and the rewards for those invited.
class InviteListView : public InviteListUI {
public:
    InviteListView();

    void init();

private:
    void redraw();
    void drawTier(InviteTierUI& cell, const Ref<InviteVO>& tier);
    void activate();

    bool prompting = false;
};
