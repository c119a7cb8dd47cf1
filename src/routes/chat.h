/*
 * Declares one route, whose only argument is the way back.
 */
#pragma once

#include "routes/Route.h"

struct ChatInfoArgs {
    WayBack back;
};

ROUTE(ChatInfoView, "chat.ChatInfoView", ChatInfoArgs);
