#include "ane/NativeExtensions.h"

#include "App.h"
#include "Config.h"
#include "ane/jpush/JPushLib.h"
#include "anim/Timers.h"
#include "base/Clock.h"
#include "core/global/PanelManager.h"
#include "ui/Markup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {

class DesktopChannel final : public ChannelSDK {
public:
    void init() override {}
    void login() override {
        // Answers a frame later, so login() returns before loggedIn is raised.
        App::timer->doFrameOnce(life, "answer", 1, [this] {
            // "player" stands in only when USER is not set at all. The name doubles as user id,
            // and the token is new with each login.
            const QString user = qEnvironmentVariable("USER", "player");
            loggedIn({user, user, QUuid::createUuid().toString(QUuid::Id128), channelLabel(), Config::gameId});
        });
    }
    void logout() override {
        App::timer->doFrameOnce(life, "answer", 1, [this] { loggedOut(); });
    }
    QString channelLabel() const override { return "desktop"; }
    void setRoleData(const QString&) override {}
    void exit(Callback<> leave) override { leave(); }
    // Ends the lifetime under which the pending answers were scheduled.
    void release() override { life.end(); }

private:
    Lifetime life;
};

class DesktopDevice final : public DeviceUtilities {
public:
    void keepScreenOn() override {}
    void turnToLandscape() override {}
    QString packageName() const override { return "com.corvel.zendrik"; }
};

class DesktopPush final : public ExtensionContext {
public:
    // Functions are told apart by name. Those not listed, such as "init" or "setTags", do nothing
    // and return an empty value.
    Value call(const QString& function, const Values& arguments) override {
        if (function == "addLocalNotification")
            schedule(arguments);
        else if (function == "removeLocalNotification")
            App::timer->clearTimer(scheduled, arguments[0].text());
        else if (function == "clearLocalNotifications")
            scheduled.end();
        else if (function == "stopPush" || function == "resumePush")
            stopped = function == "stopPush";
        else if (function == "toast")
            App::dialog->tip(escapeMarkup(arguments[0].text()));
        else if (function == "isPushStopped")
            return stopped;
        else if (function == "getRegistrationID")
            return "desktop";
        return {};
    }

private:
    // Arguments come by position, in the order in which JPushLib::addLocalNotification() passes
    // them: time, title, content, extras, id, style. The two must change together.
    void schedule(const Values& arguments) {
        const QString id = arguments[4].text();
        // Extras arrive as JSON text; text that holds no JSON object becomes an empty one.
        const QJsonObject report{{"action", JPushAction::NOTIFICATION_RECEIVED},
                                 {"notificationId", id},
                                 {"notificationTitle", arguments[1].text()},
                                 {"alert", arguments[2].text()},
                                 {"extra", QJsonDocument::fromJson(arguments[3].text().toUtf8()).object()}};
        // The time is absolute, so the delay is what remains: 5000 for a time of 1005000 at clock
        // 1000000. The id is the timer's key, by which "removeLocalNotification" finds it.
        App::timer->doOnce(scheduled, id, arguments[0].toNumber() - App::clock->now(),
                           [=, this] { status("notification", QJsonDocument(report).toJson()); });
    }

    Lifetime scheduled;
    bool stopped = false;
};

} // namespace

NativeExtensions NativeExtensions::desktop() {
    return {std::make_shared<DesktopChannel>(), std::make_shared<DesktopDevice>(), std::make_shared<DesktopPush>()};
}
