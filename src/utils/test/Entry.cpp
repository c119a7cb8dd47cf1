/*
 * Starts the game from the stage: the screens are registered, config.json is loaded, and its
 * callback fills Config, makes the adapter and adds the Gateway. The adapter is owned here and
 * shared through App::sdk. A subclass changes only which adapter is made.
 */
#include "utils/test/Entry.h"

#include "assets/Loader.h"
#include "core/global/MyLogManager.h"
#include "game/Game.h"
#include "game/ui/Kit.h"
#include "plugin/gateway/FatalView.h"
#include "plugin/gateway/Gateway.h"
#include "plugin/sdk/ljsdk/LjSDK.h"
#include "plugin/sdk/web/WebSDK.h"
#include "routes/config.h"
#include "utils/test/Screens.h"

#include <QSysInfo>

Test::~Test() {
    // App::sdk is a bare pointer to the adapter owned here, so it is cleared before the member is
    // destroyed.
    App::sdk = nullptr;
}

void Test::addedToStage() {
    theme::apply();
    registerScreens(App::dialog->table);
    Config::resPath.clear();
    App::loader->loadText("config.json", {life, [this](const auto& text) { onConfigLoad(text.value_or("")); }});
}

std::unique_ptr<ISDK> Test::init() {
    return std::make_unique<WebSDK>();
}

void Test::onConfigLoad(const QString& text) {
    // A failed load arrives as empty text and ends at the fatal screen, like a file that holds no
    // object.
    const Value file = Value::fromJson(text).value_or(Value());
    if (!file.isObject())
        return showFatal(*stage(), host, "config.json");
    for (const auto& [key, value] : file.entries())
        Config::set(key, value);
    App::log->info("OS: " + QSysInfo::prettyProductName());
    if (QSysInfo::prettyProductName().contains("indows"))
        textDefaults.family = "黑体";

    // Called from the load callback and not from the constructor, so the override of a subclass is
    // reached.
    sdk = init();
    App::sdk = sdk.get();
    // Without a username the id is "User" and a number from 0 to 9999.
    sdk->setUserId(file["username"].truthy() ? file["username"].text() : "User" + toText(App::random->below(10'000)));
    sdk->setUserToken(sdk->userId());
    sdk->setDebugMode(Config::dev);

    add<Gateway>({}, host);
    stage()->onKey.connect(life, [this](const KeyEvent& event) { onKeyPress(event); });
    App::events->add(SDKEvent::EXIT_GAME, life, [this] { host.exit(0); });
}

void Test::onKeyPress(const KeyEvent& event) {
    if (event.key == Qt::Key_Escape || event.key == Qt::Key_Back)
        App::dialog->showPanel<ExitView>({}, false);
    else if ((event.key == Qt::Key_F1 || event.key == Qt::Key_Menu) && Config::dev != 0)
        sdk->showMenu();
}

std::unique_ptr<ISDK> TestDRVM::init() {
    // Runs after the entries of config.json are set, so this device type has the last word.
    Config::deviceType = Config::DEVICE_ANDROID;
    App::events->add("closeGame", life, [this] { host.exit(0); });
    return std::make_unique<DrvmSDK>(extensions);
}
