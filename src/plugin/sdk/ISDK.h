#pragma once

#include "plugin/sdk/SDKEvent.h"
#include "routes/login.h"

class Stage;

struct LocalNotification {
    /// Milliseconds since the epoch.
    double time = 0;
    QString title, content;
    Value extras;
    int id = 1;
};

/// The platform that the game runs on: its accounts, notifications, clipboard and identity.
class ISDK {
public:
    virtual ~ISDK() = default;

    /// Ends in "sdk_init_complete".
    virtual void init(Stage& stage) = 0;
    /// Ends in "user_login_complete" or "user_logout_complete".
    virtual void login() = 0;
    /// Ends in "user_logout_complete".
    virtual void logout() = 0;
    virtual void setExtRoleData(const QString& occasion) = 0;
    virtual void setDebugMode(int mode) = 0;
    /// Ends in "server_enter_complete" with the portal's content, or in an alert that logs out.
    virtual void enterServer(const ServerEntry& server) = 0;

    virtual void addNotify(const LocalNotification& notification) = 0;
    virtual void clearNotify() = 0;
    virtual void setAlias(const QString& alias) = 0;
    /// Also tells the player.
    virtual void setClipboard(const QString& text);
    /// Ends in "exit_game".
    virtual void exit() = 0;
    virtual void showMenu();
    virtual void showToast(const QString& text) = 0;

    virtual QString userId() const = 0;
    virtual void setUserId(const QString& id) = 0;
    virtual QString userToken() const = 0;
    virtual void setUserToken(const QString& token) = 0;
    virtual QString agent() const = 0;
    virtual QString applicationVersion() const = 0;
    virtual QString applicationName() const = 0;
    virtual QString applicationID() const = 0;
};
