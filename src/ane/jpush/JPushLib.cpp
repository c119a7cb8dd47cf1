/*
 * Translates between the game's calls and the extension's named functions, and turns its status
 * reports into typed events. Each report passes through readReport() before listeners of
 * JPushLib::events see it.
 */
#include "ane/jpush/JPushLib.h"

#include <cstdio>
#include <stdexcept>

namespace {

// The event's type comes from the JSON's action, not from the code. The code counts only when the
// level is no JSON object; the raw text is then passed on under it. Actions without a structure of
// their own carry the whole report as a Value.
JPushEvent readReport(const QString& code, const QString& level) {
    const Value report = Value::fromJson(level).value_or(Value());
    if (!report.isObject()) {
        std::fputs("JPush Message Parse Error!\n", stderr);
        return {code, Value(level)};
    }
    const auto text = [&](const char* key) { return report[key].text(); };
    const QString action = text("action");
    if (action == JPushAction::MESSAGE_RECEIVED)
        return {action, JPushMessage{text("msgId"), text("title"), text("message"), report["extra"],
                                     text("contentType"), text("richpushFilePath")}};
    if (action == JPushAction::NOTIFICATION_RECEIVED || action == JPushAction::NOTIFICATION_OPENED)
        return {action,
                JPushNotify{text("msgId"), text("notificationId"), text("notificationTitle"), text("alert"),
                            report["extra"], text("contentType"), text("richpushHTMLPath"), text("richpushHTMLRes")}};
    return {action, report};
}

} // namespace

JPushLib::JPushLib(std::shared_ptr<ExtensionContext> context) : extCtx(std::move(context)) {
    if (!extCtx)
        throw std::runtime_error("com.corvel.ane.jpush is not available");
    extCtx->status.connect(life,
                           [this](const QString& code, const QString& level) { events(readReport(code, level)); });
}

void JPushLib::stopPush() {
    // Asks first, so an extension that is already stopped gets no second call.
    if (!isPushStopped())
        extCtx->call("stopPush");
}

void JPushLib::resumePush() {
    if (isPushStopped())
        extCtx->call("resumePush");
}

int JPushLib::addLocalNotification(double time, const QString& title, const QString& content, const Value& extras,
                                   int id, int style) {
    // The order is a contract with the extension, which reads by position. Extras travel as JSON
    // text.
    extCtx->call("addLocalNotification", {time, title, content, extras.toJson(), id, style});
    return id;
}
