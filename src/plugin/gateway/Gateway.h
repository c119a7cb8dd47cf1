#pragma once

#include "plugin/gateway/GameListener.h"
#include "plugin/sdk/cache/ICacheManager.h"
#include "routes/login.h"
#include "service/action/Actions.h"
#include "ui/View.h"

class BroadCastItem;
class DebugPanelView;
class LoadingView;

/// The index comes from the resource server only if that has a version, and another than ours.
bool indexIsRemote(double localVersion, double serverVersion);
/// Where the design surface lies on the stage. An installed application fills the width; a page shows all of it.
QRectF surfaceOn(QSizeF stage, bool isApp);

/// The start-up sequence, from the first load to the first screen, and again after a logout or a change of server.
/// It starts when it comes onto the stage.
class Gateway : public View {
public:
    using Props = Host;
    explicit Gateway(const Host& host) : host(host) {}
    ~Gateway() override;

protected:
    void addedToStage() override;

private:
    void onLoadingUIComplete();
    void onUIComplete();
    void onSDKInit();
    void onLocalVersionChecked(double local);
    void onVersionChecked(double local, double server);
    void onCacheInitComplete(std::function<void()> finalStep);
    void onInitComplete();
    void awaitTap();
    void onStageLogin();
    void onLoginComplete();
    void onServerSelected(const ServerEntry& server);
    void onServerComplete(const Value& answer);
    void initConnection();
    void onConnectionSuccess();
    void onArmyDialog(const Ref<ErrorCodeVO>& error);
    void showDrama(int index);
    void onUserLogin();
    void showDeveloperTools();
    void placeConsole();
    void homeConsole();
    void onTokenRestart();
    void onReselectServer();
    void cleanSDK();
    void dropConnection();

    void onStageResize();
    LoadingView& loading() const;
    void showStatus(const QString& status);
    Callback<double> onLoadProgress();
    void loadVersion(const QString& folder, std::function<void(double)> done);

    const Host host;
    WebCacheManager defaultCache;
    std::optional<GameListener> listener;
    std::shared_ptr<RtmfpConnection> connection;
    std::optional<Actions> actions;
    Checked<Node> mcBack;
    Checked<BroadCastItem> ticker;
    Checked<DebugPanelView> console;
    Checked<Node> meter;
    bool hasAccount = false;
    /// One pass through the sequence; a restart ends it.
    Lifetime attempt;
    Lifetime awaitingTap;
};
