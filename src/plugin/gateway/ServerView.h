#pragma once

#include "game/ui/plugin/gateway/ServerUI.h"
#include "plugin/sdk/Portal.h"
#include "routes/login.h"

/// The entries of the portal's list, newest first.
ServerList serversOf(const Value& content);
/// The position of the server last entered, else that of the newest.
int preselectedServer(const ServerList& servers, const Value& lastserver);

/// Asks the portal for the servers and, once they are there, lets the player enter one.
class ServerView : public ServerUI {
public:
    ServerView();
    void init(const ServerArgs& args);

private:
    void onServerList(const PortalAnswer& answer);
    void onShowServerInfo(const ServerEntry& server);
    void onSelectServer();
    void onServerLogin();
    void onCloseTween(std::function<void()> done) override;

    Portal portal;
    Callback<const ServerEntry&> onSelected;
    ServerList servers;
    ServerEntry selectServer;
};
