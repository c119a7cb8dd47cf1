#pragma once

#include "game/ui/gamefront/friend/FriendAddUI.h"

/// Finds players by name or level, and adds one as a friend.
class FriendAddView : public FriendAddUI {
public:
    FriendAddView();

    void init();

private:
    void getFriendList();
    void showFound(const Value& answer);
};
