/*
 * Implements the adapter without a native SDK: login is a panel of the game itself, and the other
 * calls end in a log line, an event or a portal request. The account and password that
 * enterServer() sends must have been set through setUserId() and setUserToken() before.
 */
#include "plugin/sdk/web/WebSDK.h"

#include "anim/Timers.h"
#include "core/global/MyLogManager.h"
#include "core/utils/TimeUtils.h"
#include "display/Stage.h"
#include "game/Game.h"

void WebSDK::init(Stage& stage) {
    App::log->info("stage:", stage.width(), stage.height());
    App::events->dispatch(SDKEvent::SDK_INIT_COMPLETE);
}

void WebSDK::login() {
    App::dialog->showPanel<LoginView>();
}

void WebSDK::logout() {
    App::log->info("dispatch: user_logout_complete");
    App::events->dispatch(SDKEvent::USER_LOGOUT_COMPLETE);
}

void WebSDK::setExtRoleData(const QString& occasion) {
    App::log->info("setExtRoleData: " + occasion);
}

void WebSDK::setDebugMode(int mode) {
    App::log->info("setDebugMode: " + toText(mode));
}

void WebSDK::enterServer(const ServerEntry& server) {
    // The portal's callback goes through logout(), so it ends in USER_LOGOUT_COMPLETE.
    portal.enter("gateway", {{"username", account}, {"password", password}, {"sid", server.sid.text()}},
                 {life, [this] { logout(); }});
}

void WebSDK::addNotify(const LocalNotification& notification) {
    App::log->info("添加本地通知: " + toText(notification.id) + ", " + TimeUtils::toTimeFromLong(notification.time) +
                   " [" + notification.title + "]" + notification.content);
    // The delay is fixed and does not depend on notification.time. The extras are copied into the
    // callback, because the notification is only a reference that may be gone by then.
    App::timer->doOnce(life, "notify", 20'000, [extras = notification.extras] {
        App::events->dispatch(SDKEvent::NOTIFICATION_RECEIVED, extras);
    });
}

void WebSDK::clearNotify() {
    App::log->info("清除本地通知");
}

void WebSDK::setAlias(const QString& alias) {
    App::log->info("设置别名: " + alias);
}

void WebSDK::exit() {
    App::events->dispatch(SDKEvent::EXIT_GAME);
}

void WebSDK::showToast(const QString& text) {
    App::log->info(text);
}

QString WebSDK::agent() const {
    // An unset Config::agent falls back to "rq".
    return Config::agent.isEmpty() ? "rq" : Config::agent;
}
