/*
 * Enters the screens for adding, viewing and inviting friends into the table.
 */
#include "routes/friend.h"
#include "game/gamefront/friend/FriendAddView.h"
#include "game/gamefront/friend/FriendInfoView.h"
#include "game/gamefront/friend/invite/InviteListView.h"
#include "utils/test/Screens.h"

void screens::addFriend(PanelTable& table) {
    table.add<FriendAddView, FriendInfoView, InviteListView>();
}
