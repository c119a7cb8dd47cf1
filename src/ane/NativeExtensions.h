#pragma once

#include "base/Lifetime.h"
#include "base/Value.h"

// What the installed application needs of its platform. Any operation may throw where the platform lacks it.

/// The native side of an extension: functions by name, and status reports of a code and a level.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;
    virtual Value call(const QString& function, const Values& arguments = {}) = 0;

    Signal<const QString&, const QString&> status;
};

struct ChannelUser {
    QString userId, userName, token, channelId, productCode;
};

/// The channel operator's login SDK.
class ChannelSDK {
public:
    virtual ~ChannelSDK() = default;
    virtual void init() = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual QString channelLabel() const = 0;
    virtual void setRoleData(const QString& json) = 0;
    /// `leave` runs when the player confirms, or at once if the SDK has no dialog of its own.
    virtual void exit(Callback<> leave) = 0;
    virtual void release() = 0;

    Signal<const ChannelUser&> loggedIn;
    Signal<const QString&> loginFailed;
    Signal<> loggedOut;
};

class DeviceUtilities {
public:
    virtual ~DeviceUtilities() = default;
    virtual void keepScreenOn() = 0;
    virtual void turnToLandscape() = 0;
    virtual QString packageName() const = 0;
};

/// Those that the platform has; the others are null.
struct NativeExtensions {
    std::shared_ptr<ChannelSDK> channel;
    std::shared_ptr<DeviceUtilities> device;
    /// "com.corvel.ane.jpush"
    std::shared_ptr<ExtensionContext> push;

    /// Stand-ins: the desktop's user is the account, and due notifications come back as status reports.
    static NativeExtensions desktop();
};
