/*
 * Declares the push wrapper and the events it raises. Status reports from the extension arrive as
 * text and leave through JPushLib::events as a JPushEvent, whose type tells which structure its
 * data holds. Calls go the other way, by function name.
 */
#pragma once

#include "ane/NativeExtensions.h"

// Values of a report's action, compared as whole strings.
struct JPushAction {
    static constexpr const char* CONNECTION_CHANGE = "cn.jpush.android.intent.CONNECTION";
    static constexpr const char* REGISTRATION_ID = "cn.jpush.android.intent.REGISTRATION";
    static constexpr const char* MESSAGE_RECEIVED = "cn.jpush.android.intent.MESSAGE_RECEIVED";
    static constexpr const char* NOTIFICATION_RECEIVED = "cn.jpush.android.intent.NOTIFICATION_RECEIVED";
    static constexpr const char* NOTIFICATION_OPENED = "cn.jpush.android.intent.NOTIFICATION_OPENED";
};

// Filled by position in readReport(), so the order of the members matters.
struct JPushMessage {
    QString msgId, title, message;
    Value extra;
    QString contentType, richpushFilePath;
};

// Serves both received and opened notifications; the event's type tells them apart. Also filled by
// position.
struct JPushNotify {
    QString msgId, notificationId, notificationTitle, alert;
    Value extra;
    QString contentType, richpushHTMLPath, richpushHTMLRes;
};

struct JPushEvent {
    static constexpr const char* RECEIVE_MESSAGE = "receive_message";

    QString type;
    // JPushMessage for MESSAGE_RECEIVED, JPushNotify for the two notification actions, otherwise a
    // Value: the parsed report, or the raw text if it could not be read.
    std::variant<Value, JPushMessage, JPushNotify> data;
};

/// The game's side of the push-notification extension.
class JPushLib {
public:
    /// Throws when there is no extension.
    explicit JPushLib(std::shared_ptr<ExtensionContext> context);

    // The constructor refuses null and the pointer is const, so the methods use it unchecked.
    const std::shared_ptr<ExtensionContext> extCtx;
    Signal<const JPushEvent&> events;

    void init() { extCtx->call("init"); }
    void setDebugMode(bool debug) { extCtx->call("setDebugMode", {debug}); }
    QString getRegistrationID() { return extCtx->call("getRegistrationID").text(); }
    bool isPushStopped() { return extCtx->call("isPushStopped").truthy(); }
    void stopPush();
    void resumePush();
    /// Returns `id`.
    int addLocalNotification(double time, const QString& title, const QString& content, const Value& extras = {},
                             int id = 0, int style = 0);
    // Takes the id given to addLocalNotification(). Notifications added without one share id 0.
    void removeLocalNotification(int id) { extCtx->call("removeLocalNotification", {id}); }
    void clearLocalNotifications() { extCtx->call("clearLocalNotifications"); }
    void setAlias(const QString& alias) { extCtx->call("setAlias", {alias}); }
    // Tags are joined by commas, so a tag must not contain one.
    void setTags(const QStringList& tags) { extCtx->call("setTags", {tags.join(u',')}); }
    void toast(const QString& msg) { extCtx->call("toast", {msg}); }

private:
    // Declared last and so destroyed first, while the events that the status handler uses still
    // exist.
    Lifetime life;
};
