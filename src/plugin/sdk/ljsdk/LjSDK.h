/*
 * Declares the channel-backed adapter, whose user data comes from the channel's login and not from
 * the caller. The native extensions are handed in at construction but started only by init(), so
 * the getters have to cope with a missing channel or device.
 */
#pragma once

#include "ane/jpush/JPushLib.h"
#include "plugin/sdk/ISDK.h"
#include "plugin/sdk/Portal.h"

/// The adapter of builds whose accounts belong to a channel operator.
class LjSDK : public ISDK {
public:
    explicit LjSDK(NativeExtensions extensions) : native(std::move(extensions)) {}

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

    QString userId() const override { return user.userId; }
    // Ignored, as is setUserToken(): onLogin() alone fills user.
    void setUserId(const QString&) override {}
    QString userToken() const override { return user.token; }
    void setUserToken(const QString&) override {}
    // Empty until startExtensions() has set channel.
    QString agent() const override { return channel ? channel->channelLabel() : QString(); }
    QString applicationVersion() const override;
    QString applicationName() const override;
    QString applicationID() const override { return native.device ? native.device->packageName() : QString(); }

private:
    void startExtensions();
    void onLogin(const ChannelUser& account);
    void onLoginFailed(const QString& reason);
    void onLogout();

    // Holds the object that channel points to, so it must not be replaced while channel is in use.
    NativeExtensions native;
    /// Null until it has started.
    ChannelSDK* channel = nullptr;
    // Empty until startExtensions() gets past the channel and device steps.
    std::optional<JPushLib> push;
    ChannelUser user;
    ServerEntry entered;
    Portal portal;
    // Declared last and so destroyed first, before push and native, whose signals are connected
    // with it.
    Lifetime life;
};

/// The channel adapter under the edition's name.
class DrvmSDK final : public LjSDK {
public:
    using LjSDK::LjSDK;
};
