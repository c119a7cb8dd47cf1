/*
 * Declares the adapter whose user data is supplied from outside: the setters fill two strings, the
 * getters return them, and enterServer() sends them to the portal. Version, name and id of the
 * application are constants here.
 */
#pragma once

#include "plugin/sdk/ISDK.h"
#include "plugin/sdk/Portal.h"

/// The default adapter: an account of the web portal. Notifications, alias and toasts are only logged.
class WebSDK final : public ISDK {
public:
    void init(Stage& stage) override;
    void login() override;
    void logout() override;
    void setExtRoleData(const QString& occasion) override;
    void setDebugMode(int mode) override;
    void enterServer(const ServerEntry& server) override;
    void addNotify(const LocalNotification& notification) override;
    void clearNotify() override;
    void setAlias(const QString& alias) override;
    void exit() override;
    void showToast(const QString& text) override;

    QString userId() const override { return account; }
    void setUserId(const QString& id) override { account = id; }
    // Token and password are one field, so setUserToken() changes what enterServer() sends as the
    // password.
    QString userToken() const override { return password; }
    void setUserToken(const QString& token) override { password = token; }
    QString agent() const override;
    QString applicationVersion() const override { return "1.0"; }
    QString applicationName() const override { return "玄甲烽歌"; }
    QString applicationID() const override { return "com.corvel.zendrik"; }

private:
    QString account, password;
    Portal portal;
    // Ties the portal's callback and the notification timer to this adapter.
    Lifetime life;
};
