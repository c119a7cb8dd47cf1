#pragma once

#include "routes/Route.h"

/// One server of the portal's list.
struct ServerEntry {
    /// A number, or its text.
    Value sid;
    QString zone, name, status, publicAddress;
    /// Newer than a server that the player had chosen.
    bool isNew = false;
};

using ServerList = CheckedList<ServerEntry>;

struct ServerArgs {
    /// The player enters that server.
    Callback<const ServerEntry&> onSelected;
};

struct SelectServerArgs {
    /// Newest first.
    ServerList servers;
    ServerEntry lastServer;
    Callback<const ServerEntry&> callback;
};

struct NoticeArgs {
    /// Markup.
    QString text;
};

struct CreateUserArgs {
    QString heroId;
};

ROUTE(LoadingView, "gateway.LoadingView", NoArgs);
ROUTE(LoginView, "gateway.LoginView", NoArgs);
ROUTE(ServerView, "gateway.ServerView", ServerArgs);
ROUTE(SelectServerView, "gateway.SelectServerView", SelectServerArgs);
ROUTE(NoticeView, "gateway.NoticeView", NoticeArgs);
ROUTE(ArmySelectView, "gateway.ArmySelectView", NoArgs);
ROUTE(CreateUserView, "gateway.CreateUserView", CreateUserArgs);
