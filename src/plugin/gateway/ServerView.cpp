/*
 * Fetches the server list from the portal, preselects an entry and passes the player's choice to
 * onSelected. The view stays hidden until a good answer arrives; a refused or unreadable one leads
 * through an alert to a logout. The selection panel reports back to onShowServerInfo(), so
 * selectServer holds what the start button will enter.
 */
#include "plugin/gateway/ServerView.h"

#include "game/Game.h"
#include "plugin/sdk/ISDK.h"

ServerList serversOf(const Value& content) {
    ServerList servers;
    for (const Value& entry : content["servers"].items())
        servers.push_back({entry["sid"], entry["zone"].text(), entry["name"].text(), entry["status"].text(),
                           entry["publicAddress"].text()});
    // Highest id first, so 3, 12, 7 become 12, 7, 3; equal ids keep the portal's order.
    // Preselection and the new marks both rely on this order.
    std::ranges::stable_sort(servers, std::greater(), [](const auto& server) { return orZero(server.sid.toNumber()); });
    return servers;
}

int preselectedServer(const ServerList& servers, const Value& lastserver) {
    const QString key = lastserver.text();
    for (int i = 0; i < servers.size() && !key.isEmpty(); ++i)
        if (looselyEqual(servers[i].sid, key))
            return i;
    // Also the result for an empty list, so the caller must read the entry with value(), which
    // then gives a default one.
    return 0;
}

ServerView::ServerView() {
    _btnSelect.onClick = [this] { onSelectServer(); };
    _btnGame.onClick = [this] { onServerLogin(); };
}

void ServerView::init(const ServerArgs& args) {
    onSelected = args.onSelected;
    portal.request("list", {{"username", App::sdk->userId()}, {"agent", App::sdk->agent()}},
                   [this](const PortalAnswer& answer) { onServerList(answer); });
}

void ServerView::onServerList(const PortalAnswer& answer) {
    if (!answer.succeeded) {
        App::dialog->alert(answer.readable ? escapeMarkup(answer.content.text()) : "服务器返回格式错误",
                           {life, [] { App::events->dispatch(SDKEvent::USER_LOGOUT_COMPLETE); }});
        return;
    }
    servers = serversOf(answer.content);
    const int chosen = preselectedServer(servers, answer.content["lastserver"]);
    // Position 0 is the newest server, so the mark appears only when a newer one than the
    // preselected exists.
    _mcNew.setVisible(chosen > 0);
    onShowServerInfo(servers.value(chosen));

    // A maintenance text takes the place of the broadcast and locks both buttons. This has to
    // follow onShowServerInfo(), which sets the start button by the server's status and would
    // unlock it again.
    const QString maintain = answer.content["maintain"].text();
    const QString notice = maintain.isEmpty() ? answer.content["dashbroad"].text() : maintain;
    _btnSelect.setInput(maintain.isEmpty());
    if (!maintain.isEmpty())
        _btnGame.setDisabled(true);
    if (!notice.isEmpty())
        after("notice", 500, [notice] { App::dialog->showPanel<NoticeView>({notice}); });

    show();
    tweenIn(_mcLogin, "B");
}

void ServerView::onShowServerInfo(const ServerEntry& server) {
    selectServer = server;
    _tfNumber.setText(server.zone);
    _tfName.setText(servers.empty() ? "暂未开放" : server.name);
    _btnGame.setDisabled(servers.empty() || server.status == "prepared");
}

void ServerView::onSelectServer() {
    // The servers ahead of the selected one are the newer ones: with ids 12, 9, 7 and 7 selected,
    // 12 and 9 are marked.
    for (ServerEntry& server : servers) {
        if (looselyEqual(server.sid, selectServer.sid))
            break;
        server.isNew = true;
    }
    App::dialog->showPanel<SelectServerView>(
        {servers, selectServer, {shown, [this](const ServerEntry& server) { onShowServerInfo(server); }}});
}

void ServerView::onServerLogin() {
    // A notice still waiting out its delay would otherwise open after the player has gone on.
    cancel("notice");
    // Input goes off first so that a second tap can't start the exit again; onSelected runs once
    // the tween has ended.
    setChildInput(false);
    tweenOut(_mcLogin, "B", transition, 0, [this] { onSelected(selectServer); });
}

void ServerView::onCloseTween(std::function<void()> done) {
    tweenOut(_mcLogin, "B", transition, 0, std::move(done));
}
