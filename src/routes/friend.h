/*
 * Declares the friend and invitation routes, all without arguments.
 */
#pragma once

#include "routes/Route.h"

ROUTE(FriendInfoView, "friend.FriendInfoView", NoArgs);
ROUTE(FriendAddView, "friend.FriendAddView", NoArgs);
ROUTE(InviteListView, "friend.invite.InviteListView", NoArgs);
