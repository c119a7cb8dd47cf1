#include "plugin/gateway/Gateway.h"

#include "base/Address.h"
#include "core/global/ChatManager.h"
#include "core/global/MyLogManager.h"
#include "core/global/SplashScreen.h"
#include "core/utils/FPS.h"
#include "display/Runtime.h"
#include "game/Game.h"
#include "game/common/group/broadcast/BroadCastItem.h"
#include "game/common/group/tip/TaskTipView.h"
#include "game/gamefront/GameFrontView.h"
#include "plugin/debug/DebugPanelView.h"
#include "plugin/gateway/FatalView.h"
#include "plugin/gateway/LoadingView.h"
#include "plugin/sdk/ISDK.h"
#include "routes/battle.h"
#include "routes/common.h"
#include "routes/index.h"

namespace {

constexpr const char* loginBackdrop = "game/scene_common_login.jpg";
/// Below the resource folder.
constexpr const char* staticData = "ui/db/brelt.db";
constexpr double loginTimeOut = 10'000, connectTimeOut = 15'000;

} // namespace

bool indexIsRemote(double localVersion, double serverVersion) {
    return serverVersion != 0 && serverVersion != localVersion;
}

QRectF surfaceOn(QSizeF stage, bool isApp) {
    const QSizeF design(Config::STAGE_WIDTH, Config::STAGE_HEIGHT);
    const double byWidth = stage.width() / design.width(), byHeight = stage.height() / design.height();
    const QSizeF size = design * (isApp ? byWidth : std::min(byWidth, byHeight));
    const QSizeF margin = (stage - size) / 2;
    return {QPointF(toInt(margin.width()), toInt(margin.height())), size};
}

Gateway::~Gateway() {
    App::action = nullptr;
    App::resCache = nullptr;
}

void Gateway::addedToStage() {
    Stage& root = *stage();
    Config::resPath = "ui/";
    App::init(root);
    listener.emplace(root, host);
    if (!App::resCache)
        App::resCache = &defaultCache;

    mcBack = &root.add<Box>(at().hidden());
    mcBack->add<Image>(at(0, -120, 1280, 120), {"game/scene_border.jpg"});
    mcBack->add<Image>(at(0, 840, 1280, 120), {"game/scene_border.jpg"}).setScale(1, -1);
    root.addChildAt(*App::splash, 0);
    App::loader->loadLibrary("assets/comp.swf", {life, [this] { onLoadingUIComplete(); }});
}

void Gateway::onLoadingUIComplete() {
    showStatus({});
    ticker = &App::stage->add<BroadCastItem>();
    App::stage->onResize.connect(life, [this] { onStageResize(); });
    onStageResize();
    mcBack->setVisible(true);
    App::splash->show(loginBackdrop);

    const auto takeIn = [this](const std::optional<QByteArray>& bytes) {
        if (bytes && App::db->load(*bytes))
            return;
        attempt.end();
        // The folder may be a signed link.
        showFatal(*App::stage, host, staticData);
    };
    App::loader->loadBytes(fileAddress(Config::brelt, staticData), {life, takeIn}, {.cache = false});
    onUIComplete();
}

void Gateway::onUIComplete() {
    App::log->info("Loading UI Complete");
    App::events->add(SDKEvent::USER_RESELECT_SERVER, life, [this] { onReselectServer(); });
    if (!Config::token.isEmpty()) {
        hasAccount = true;
        // Nothing here logged in but the page, so after a lost link its token is the way back in.
        listener->restart = [this] { onTokenRestart(); };
        return onCacheInitComplete([this] { initConnection(); });
    }
    App::events->add(SDKEvent::SDK_INIT_COMPLETE, attempt, [this] { onSDKInit(); });
    App::sdk->init(*App::stage);
}

void Gateway::onSDKInit() {
    showStatus("正在检查本地资源版本...");
    loadVersion(Config::brelt, [this](double local) { onLocalVersionChecked(local); });
}

void Gateway::onLocalVersionChecked(double local) {
    showStatus("正在检查服务器资源版本...");
    loadVersion(Config::cacheURL, [=, this](double server) { onVersionChecked(local, server); });
}

void Gateway::loadVersion(const QString& folder, std::function<void(double)> done) {
    App::loader->loadText(fileAddress(folder, "ui/version"),
                          {attempt, [done](const auto& text) { done(orZero(toNumber(text.value_or("")))); }},
                          {.cache = false, .progress = onLoadProgress()});
}

void Gateway::onVersionChecked(double local, double server) {
    showStatus("正在校验资源，第一次会较慢，请耐心等待...");
    const Callback<> ready(attempt, [this] { onCacheInitComplete([this] { onInitComplete(); }); });
    App::loader->loadBytes(
        fileAddress(indexIsRemote(local, server) ? Config::cacheURL : Config::brelt, "ui/db/caches.db"),
        {attempt, [=, this](const auto& index) { App::resCache->init(onLoadProgress(), ready, index); }},
        {.cache = false, .progress = onLoadProgress()});
}

void Gateway::onCacheInitComplete(std::function<void()> finalStep) {
    App::loader->loadLibraries({"assets/index.swf", "assets/dialog.swf", "assets/battle.swf", "game/lib.swf"},
                               {attempt, std::move(finalStep)}, onLoadProgress());
}

void Gateway::onInitComplete() {
    App::events->add(SDKEvent::USER_LOGOUT_COMPLETE, life, [this] {
        hasAccount = false;
        cleanSDK();
        onSDKInit();
    });
    awaitTap();
}

void Gateway::awaitTap() {
    showStatus("请点击屏幕登录");
    App::splash->on(Pointer::Click, awaitingTap, [this] { onStageLogin(); });
}

void Gateway::onStageLogin() {
    awaitingTap.end();
    showStatus("正在初始化登录界面...");
    App::events->add(SDKEvent::USER_LOGIN_COMPLETE, life, [this] { onLoginComplete(); });
    App::timer->doOnce(attempt, "relogin", loginTimeOut, [this] {
        App::log->info("重新登录");
        awaitTap();
    });
    App::sdk->login();
}

void Gateway::onLoginComplete() {
    hasAccount = true;
    awaitingTap.end();
    App::timer->clearTimer(attempt, "relogin");
    showStatus("正在获取服务器列表...");
    App::dialog->showPanel<ServerView>({{attempt, [this](const ServerEntry& server) { onServerSelected(server); }}});
}

void Gateway::onServerSelected(const ServerEntry& server) {
    Config::gateway = server.publicAddress;
    App::events->add(SDKEvent::SERVER_ENTER_COMPLETE, attempt,
                     [this](const Value& answer) { onServerComplete(answer); });
    showStatus("正在检测用户账户...");
    App::sdk->enterServer(server);
}

void Gateway::onServerComplete(const Value& answer) {
    App::sdk->setExtRoleData(SDKEvent::USER_ENTERSERVER);
    for (const char* setting : {"gateway", "dev", "token"})
        Config::set(setting, answer[setting]);
    App::log->info("gateway:", shownAddress(Config::gateway), "resources:", shownAddress(Config::brelt));
    showStatus("正在进入服务器...");
    initConnection();
}

void Gateway::initConnection() {
    dropConnection();
    connection = std::make_shared<RtmfpConnection>();
    connection->connected.connect(attempt, [this] { onConnectionSuccess(); });
    connection->lost.connect(attempt, [this] { App::timer->clearTimer(attempt, "connect"); });
    listener->addConnectionListener(*connection);
    App::action = &actions.emplace(*connection);
    App::timer->doOnce(attempt, "connect", connectTimeOut, [this] {
        connection->disconnect();
        listener->onLinkLost();
    });
    connection->connect(Config::gateway);
}

void Gateway::onConnectionSuccess() {
    App::timer->clearTimer(attempt, "connect");
    App::log->info("连接成功: " + shownAddress(Config::gateway));
    showStatus("正在获取用户数据...");
    App::action->passport.login(Config::token, {attempt, [this] { onUserLogin(); }},
                                {attempt, [this](const Ref<ErrorCodeVO>& error) { onArmyDialog(error); }});
    // Only from now on, so that the login itself is not covered.
    connection->showdisabled.connect(attempt, [](bool show) { App::dialog->disableAll(show); });
}

void Gateway::onArmyDialog(const Ref<ErrorCodeVO>& error) {
    if (error->id != "passport_login.1")
        return connection->error(error);
    App::sound->playMusic("drama");
    loading().close();
    showDrama(0);
}

void Gateway::showDrama(int index) {
    if (const Ref<DramaVO> drama = App::db->drama.value(index)) {
        const Callback<> next(attempt, [=, this] { showDrama(index + 1); });
        App::splash->show(drama->scene, {attempt, [=] {
                                             App::dialog->showPanel<TaskDialogView>({drama->dialogs, next});
                                         }});
        return;
    }
    App::dialog->showPanel<ArmySelectView>();
    App::events->add(CreateEvent::PLAYER_INIT_COMPLETE, attempt, [this] {
        App::sdk->setExtRoleData(SDKEvent::USER_CREATEROLE);
        onUserLogin();
    });
}

void Gateway::onUserLogin() {
    // Half a login is none: no screen may play on a player without its server. The link goes with it, as if lost,
    // so that no push builds the player again; a call made later still brings the alert back.
    if (!App::db->passport || !App::db->server) {
        connection->disconnect();
        App::db->dropPlayer();
        return listener->onLinkLost();
    }
    loading().setText("正在进入玄甲烽歌的世界...");
    App::dialog->closeAllPopup();
    App::db->server->clienttime = App::clock->now();
    App::chatMessage->init();
    listener->addGameListener();
    listener->initGameVars();

    if (const QString war = App::db->passport->currentwar; war.isEmpty() || war == "war_1.0")
        App::dialog->showPanel<BattleIntroView>({{attempt, [] { App::dialog->showPanel<BattleListView>(); }}});
    else
        App::dialog->showPanel<GameFrontView>({.init = true});
    ticker->start();
    showDeveloperTools();
}

void Gateway::showDeveloperTools() {
    // Each login asks anew: the server or account now entered may be one without them.
    if (!console && Config::dev != 1)
        return;
    if (!console) {
        console = &App::stage->add<DebugPanelView>(at().named("DebugPanelView"));
        meter = &App::stage->add<FPS>(at().named("FPS"));
        App::dialog->popupsChanged.connect(life, [this] { placeConsole(); });
        App::dialog->panelsChanged.connect(life, [this] { placeConsole(); });
        console->onFold = [this] { placeConsole(); };
    }
    console->connection = Config::dev == 1 ? connection.get() : nullptr;
    // Every entry starts with it folded at its place, so that by default it covers nothing but its handle.
    console->fold(true);
    homeConsole();
    placeConsole();
}

void Gateway::homeConsole() {
    // A gap of the main screen that is wide enough for the handle and that the tutorial leaves clear: at its left
    // edge, below the lord's plate and beside the line-up's first figure. It is a place on the surface, so it
    // follows the surface's scale; the console itself keeps its size.
    static constexpr QPointF gap{0, 290};
    const QPointF place = App::dialog->toStage().map(gap);
    console->setPos(place.x(), place.y());
}

void Gateway::placeConsole() {
    // The tools belong to a login that has them: the console has a connection only then.
    if (!console)
        return;
    meter->setVisible(console->connection);
    // It would lie over a popup's close button; and without a player it has nothing to act on. Folded, its handle
    // has room on the main screen alone: on the others it would stand over their titles, plates and tabs.
    const bool room = !console->folded() || dynamic_cast<GameFrontView*>(App::dialog->topPanel());
    console->setVisible(console->connection && App::db->passport && !App::dialog->topPopup() && room);
}

void Gateway::onTokenRestart() {
    App::log->info("重新连接");
    cleanSDK();
    showStatus("正在进入服务器...");
    initConnection();
}

void Gateway::onReselectServer() {
    App::log->info("重选服务器");
    cleanSDK();
    hasAccount ? onLoginComplete() : onSDKInit();
}

void Gateway::cleanSDK() {
    attempt.end();
    awaitingTap.end();
    dropConnection();
    // At once, not by sliding out, so that no screen's timer or tween runs on without its player; an alert about the
    // session that ends goes with it.
    App::dialog->closeAll(true);
    if (App::taskTip)
        App::taskTip->clearTask();
    App::db->dropPlayer();
    placeConsole();
    App::events->isDelay = false;
    App::events->objDelayEvent.clear();
    App::sound->stopMain();
    App::splash->show(loginBackdrop);
}

void Gateway::dropConnection() {
    if (!connection)
        return;
    listener->removeConnectionListener();
    App::action = nullptr;
    if (console)
        console->connection = nullptr;
    connection->disconnect();
    // This may be running inside one of its callbacks.
    Runtime::current().keepUntilFrameEnd(std::exchange(connection, nullptr));
}

void Gateway::onStageResize() {
    const QRectF surface = surfaceOn(App::stage->size(), host.isApp());
    for (Node* layer : std::initializer_list<Node*>{App::dialog.get(), App::splash.get(), mcBack.get(), ticker.get()}) {
        layer->setScale(surface.width() / Config::STAGE_WIDTH);
        layer->setPos(surface.x(), surface.y());
    }
    if (console)
        homeConsole();
}

LoadingView& Gateway::loading() const {
    return App::dialog->getPanel<LoadingView>();
}

void Gateway::showStatus(const QString& status) {
    App::dialog->showPanel<LoadingView>();
    loading().setText(status);
}

Callback<double> Gateway::onLoadProgress() {
    return {attempt, [this](double fraction) { loading().showCurrProgress(fraction); }};
}
