/*
 * Drives accounts through a channel SDK and notifications through JPush. Requests go down to the
 * channel, and its answers come back as signals, which private handlers turn into SDKEvent
 * dispatches. init() has to come first, because it sets channel and push; where either is unset,
 * the methods that test it fall back or only log. A login fills user and entering a server fills
 * entered, and later calls read both, so the order is init, login, enterServer, then the role
 * report.
 */
#include "plugin/sdk/ljsdk/LjSDK.h"

#include "core/global/MyLogManager.h"
#include "display/Stage.h"
#include "game/Game.h"
#include "ui/Markup.h"

#include <QCoreApplication>

void LjSDK::init(Stage& stage) {
    stage.onDeactivate.connect(life, [] { App::log->info("pauseHandler:1"); });
    App::log->info("InitSDK:");
    try {
        startExtensions();
    } catch (const std::exception& error) {
        // The dialog reads markup, so the error text is escaped before it is appended.
        App::dialog->alert("初始化 SDK 失败，请重新打开游戏" + ("\n" + escapeMarkup(error.what())),
                           {life, [] { App::events->dispatch(SDKEvent::EXIT_GAME); }});
    }
    // Also reached after a caught error, so the event tells that starting is over, not that a
    // channel exists.
    App::events->dispatch(SDKEvent::SDK_INIT_COMPLETE);
}

void LjSDK::startExtensions() {
    // Both are checked before anything starts, so the handlers connected below can use
    // native.device without a test.
    if (!native.channel || !native.device)
        throw std::runtime_error("the channel SDK is not available");
    native.channel->init();
    // Set only once init() has returned: if that throws, channel stays null and login(), logout()
    // and exit() take their fallbacks.
    channel = native.channel.get();
    channel->loggedIn.connect(life, [this](const ChannelUser& account) { onLogin(account); });
    channel->loginFailed.connect(life, [this](const QString& reason) { onLoginFailed(reason); });
    channel->loggedOut.connect(life, [this] { onLogout(); });
    native.device->keepScreenOn();

    push.emplace(native.push);
    push->events.connect(life, [](const JPushEvent& event) {
        if (event.type == JPushEvent::RECEIVE_MESSAGE)
            App::dialog->tip("极光推送 通知" + ("\n" + escapeMarkup(std::get<Value>(event.data).text())));
    });
    push->setDebugMode(Config::dev == 1);
    push->init();
}

void LjSDK::login() {
    App::log->info("Login:");
    // Without a channel the player gets the same tip and event as for a refused login.
    channel ? channel->login() : onLoginFailed("SDK 不可用");
}

void LjSDK::onLogin(const ChannelUser& account) {
    // Stored before the dispatch, so that listeners already read the new userId() and userToken().
    user = account;
    if (!agent().isEmpty())
        App::log->info("channelLabel", agent());
    App::events->dispatch(SDKEvent::USER_LOGIN_COMPLETE);
    native.device->turnToLandscape();
}

void LjSDK::onLoginFailed(const QString& reason) {
    App::dialog->tip("登录失败: " + escapeMarkup(reason));
    // A failed login ends in the same event as a logout.
    App::events->dispatch(SDKEvent::USER_LOGOUT_COMPLETE);
}

void LjSDK::logout() {
    App::log->info("Logout:");
    // With a channel, the logout event waits for its loggedOut signal.
    channel ? channel->logout() : onLogout();
}

// Reached from the channel's signal, from logout() without a channel, and from the portal's
// callback in enterServer().
void LjSDK::onLogout() {
    App::log->info("登出");
    App::events->dispatch(SDKEvent::USER_LOGOUT_COMPLETE);
}

void LjSDK::enterServer(const ServerEntry& server) {
    // Kept for setExtRoleData(), which reports the zone's id and name from it.
    entered = server;
    // The channel's login carries no user id of its own side.
    portal.enter("ljgateway",
                 {{"userId", user.userId},
                  {"channelCode", user.channelId},
                  {"channelUserId", "null"},
                  {"channelLabel", agent()},
                  {"token", user.token},
                  {"productCode", user.productCode},
                  {"sid", server.sid.text()}},
                 {life, [this] { onLogout(); }});
}

void LjSDK::setExtRoleData(const QString& occasion) {
    const Ref<PassportVO> player = App::db->passport;
    // The role id is the part after the last colon, as a number: "3:1205" gives 1205. Before there
    // is a passport, placeholders go out instead: id "0", level 1, and the server's name joined
    // with the user id.
    const Value role = Value::object({{"roleId", player ? Value(toInt(player->id.section(u':', -1))) : Value("0")},
                                      {"roleName", player ? player->name : entered.name + userId()},
                                      {"roleLevel", player ? orZero(player->level) : 1},
                                      {"balance", player ? orZero(player->m2) : 0},
                                      {"vip", player ? orZero(player->vip) : 1},
                                      {"zoneId", entered.sid},
                                      {"zoneName", entered.name},
                                      {"partyName", "无帮派"},
                                      {"_id", occasion}});
    if (channel)
        channel->setRoleData(role.toJson());
}

void LjSDK::setDebugMode(int) {
    App::log->info("SetDebugMode");
}

void LjSDK::addNotify(const LocalNotification& notification) {
    // The names bind by position, so they must keep the order of LocalNotification's members.
    const auto& [time, title, content, extras, id] = notification;
    App::log->info("添加本地通知: " + toText(time) + " [" + title + "]" + content);
    if (push)
        push->addLocalNotification(time, title, content, extras, id);
}

void LjSDK::clearNotify() {
    App::log->info("清除本地通知");
    if (push)
        push->clearLocalNotifications();
}

void LjSDK::setAlias(const QString& alias) {
    App::log->info("设置别名: " + alias);
    if (push)
        push->setAlias(alias);
}

void LjSDK::exit() {
    // The channel is released before the event goes out. With a channel, this is handed to its
    // exit() to run; without one it runs at once.
    const Callback<> leave(life, [this] {
        if (channel)
            channel->release();
        App::events->dispatch(SDKEvent::EXIT_GAME);
    });
    channel ? channel->exit(leave) : leave();
}

void LjSDK::showToast(const QString& text) {
    App::log->info("显示提示通知: " + text);
    if (push)
        push->toast(text);
}

QString LjSDK::applicationVersion() const {
    return QCoreApplication::applicationVersion();
}

QString LjSDK::applicationName() const {
    return QCoreApplication::applicationName();
}
