/*
 * Applies the server's deltas to App::db and passes them on as bus events, turns pushes into
 * "push_" events, and answers faults and a lost link with alerts. Three lifetimes divide the
 * subscriptions: `life` lasts as long as the object, `linked` as long as one connection, and
 * `paused` from the stage's deactivation to its return. So a session can be dropped and another
 * begun on the same object. initGameVars() reads the player's config and id, so the passport must
 * be in App::db by then.
 */
#include "plugin/gateway/GameListener.h"

#include "anim/Timers.h"
#include "base/Guard.h"
#include "cache/Delta.h"
#include "core/global/ChatManager.h"
#include "core/global/MyLogManager.h"
#include "core/utils/RewardNotices.h"
#include "display/Stage.h"
#include "game/Game.h"
#include "game/common/group/tip/GuideTipView.h"
#include "game/common/group/tip/TaskTipView.h"
#include "plugin/gateway/Notifications.h"
#include "routes/adventure.h"
#include "routes/battle.h"
#include "routes/item.h"
#include "ui/Button.h"
#include "utils/ComponentUtils.h"
#include "utils/ParamUtil.h"

namespace {

constexpr double pingTimeOut = 10'000;

// Sorting by number puts uuid 9 before 10, which text order would not. A NaN key would break the
// ordering that the sort relies on, so it counts as zero; equal keys keep their order.
void sortTables(DataBase& db) {
    const auto byUuid = [](auto& table) {
        std::ranges::stable_sort(table, {}, [](const auto& row) { return orZero(toNumber(row->uuid)); });
    };
    std::ranges::stable_sort(db.attrhero, {}, [](const auto& row) { return orZero(row->order); });
    byUuid(db.vip);
    byUuid(db.task);
    byUuid(db.levelreward);
    byUuid(db.war);

    // The keys are built once per record rather than at every comparison. Pairs compare techtype
    // first and attrhero second, both as text, so "10" comes before "9".
    QHash<const TechVO*, std::pair<QString, QString>> keys;
    for (const auto& tech : db.tech)
        keys.insert(tech.get(), {Value(tech->techtype).toString(), Value(tech->attrhero).toString()});
    std::ranges::stable_sort(db.tech, std::less(), [&](const auto& tech) { return keys.value(tech.get()); });
}

UserConfig readUserConfig(const QString& json) {
    // JSON that cannot be read counts as an empty value, which mutes and stops nothing.
    const Value stored = Value::fromJson(json).value_or(Value());
    return {stored["muteMusic"].truthy(), stored["muteEffect"].truthy(), stored["stopNotify"].truthy()};
}

} // namespace

GameListener::GameListener(Stage& stage, const Host& host)
    : restart([] { App::events->dispatch(SDKEvent::USER_LOGOUT_COMPLETE); }), stage(stage), host(host) {
    uncaughtErrors().connect(
        life, [](const QString& what) { App::log->error(what.isEmpty() ? "未知错误: " : "未捕捉的错误: ", what); });
    stage.on(Pointer::Click, life, [](const PointerEvent& event) {
        if (dynamic_cast<Button*>(event.target) && event.target->name != "_btn")
            App::sound->playSound("btn");
    });
}

GameListener::~GameListener() {
    // App holds plain pointers to the tips that this object owns, so they are cleared before the
    // members are destroyed.
    App::guideTip = nullptr;
    App::taskTip = nullptr;
}

void GameListener::addConnectionListener(RtmfpConnection& connection) {
    connection.updatecache.connect(linked, [this](const Value& delta) { onUpdateCache(delta); });
    connection.action.connect(linked, [this](const Values& arguments) { onServerAction(arguments); });
    connection.error.connect(linked, [this](const Value& fault) { onErrorMessage(fault); });
    connection.status.connect(linked, [](const QString& code) { App::log->info("[Network]", code); });
    connection.lost.connect(linked, [this] { onLinkLost(); });
    connection.debug.connect(linked, [](const QString& text) {
        if (!text.contains("ping"))
            App::log->info("[Debug]", text);
    });
}

void GameListener::addGameListener() {
    EventManager& bus = *App::events;
    bus.add(PassportEvent::REWARDTIPS_UPDATE, linked, [] { Utils::onShowRewardtips(); });
    bus.add(PassportEvent::OBTAINTIP_UPDATE, linked, [this] { onObtainTip(); });
    bus.add(PassportEvent::LEVEL_UPDATE, linked, [] { App::sdk->setExtRoleData(SDKEvent::USER_LEVELUP); });
    bus.add(PKResultEvent::PKRESULT_ALLUPDATE, linked, [] { App::dialog->showNew<QualifierResultView>({}, false); });
    // The resume handler is connected at a pause and dropped by onResume(), so an activation
    // without a pause before it sends no ping.
    stage.onDeactivate.connect(linked, [this] {
        stage.onActivate.connect(paused, [this] { onResume(); });
        App::sound->stopMain();
    });
}

void GameListener::removeConnectionListener() {
    // This also drops a ping time-out still running, as it is armed on `linked`. Both lifetimes
    // serve again for the next connection.
    linked.end();
    paused.end();
}

void GameListener::initGameVars() {
    App::sound->playMusic("intro");
    sortTables(*App::db);
    // The tips are made at the first login and reused by later ones.
    if (!taskTip) {
        guideTip = std::make_shared<GuideTipView>();
        taskTip = std::make_shared<TaskTipView>();
        App::guideTip = guideTip.get();
        App::taskTip = taskTip.get();
    }

    Config::userConfig = readUserConfig(App::db->passport->userconfig);
    App::events->add(SDKEvent::USERCONFIG_CHANGE, life, [this] { onUserConfigChange(); });
    onUserConfigChange();

    // Drops the first two parts of the id: "a:b:c:d" gives "c_d", and an id of fewer than three
    // parts an empty alias.
    const QString alias = App::db->passport->id.split(u':').mid(2).join(u'_');
    App::log->info("SetAlias: " + alias);
    App::sdk->setAlias(alias);
}

void GameListener::onUpdateCache(const Value& delta) {
    if (!delta.truthy())
        return;
    EventManager& bus = *App::events;
    for (const auto& [name, data] : applyDelta(*App::db, delta, App::clock->now())) {
        // Stored at once: a fight holds back only the last event of each name.
        if (name == ChatMessageEvent::CHATMESSAGE_ALLUPDATE && App::db->chatmessage)
            App::chatMessage->add(App::db->chatmessage);
        if (bus.isDelay)
            bus.objDelayEvent.set(name, data);
        else
            bus.cacheEvent(name, data, true);
    }
    // Dispatched after the loop, so that handlers find the whole delta in the cache and not just
    // the part before their event.
    bus.dispatchAll();
}

void GameListener::onServerAction(const Values& arguments) {
    // The arguments are written out only in dev mode; otherwise the log lines below carry no text.
    const QString text = Config::dev ? ParamUtil::toString(Value::list(arguments)) : QString();
    if (arguments.size() < 2)
        return App::log->error("[Callback]", text);
    App::log->info("[Callback]", text);
    if (arguments[0] == "updatecache")
        onUpdateCache(arguments[1]);
    // Follows the cache update, so handlers see the new data. A callback named "Foo" is dispatched
    // as "push_foo", and "updatecache" itself goes out this way too.
    if (arguments[1].truthy())
        App::events->dispatch("push_" + arguments[0].text().toLower(), arguments[1], true);
}

void GameListener::onErrorMessage(const Value& fault) {
    const auto error = fault.as<ErrorCodeVO>();
    // A coded error has its own message and an absent fault a general one. Any other fault shows
    // the server's description, escaped so that it is not read as markup.
    const QString message = error               ? ComponentUtils::getErrorMessage(error->id)
                            : fault.isNothing() ? "服务器发生错误"
                                                : escapeMarkup(fault["description"].text());
    if (message.isEmpty())
        return;
    // Only this code ends the game, and only once the player has confirmed the message.
    if (!error || error->id != "passport_login.3")
        return App::dialog->alert(message);
    App::dialog->alertAbove(
        message, {life, [this] { host.isApp() ? App::events->dispatch(SDKEvent::EXIT_GAME) : host.closeGame(); }});
}

void GameListener::onLinkLost() {
    alertAndLogOut("服务器连接已断开，请重新登录游戏");
}

void GameListener::alertAndLogOut(const QString& message) {
    // Replaces the other popups: an earlier alert of this kind, and a busy cover that no answer will lift. What opens
    // later, such as a fight's result, goes beneath it: no screen may play on a dead link.
    App::dialog->alertAbove(message, {life, [this] { restart(); }}, true);
}

void GameListener::onObtainTip() {
    const Ref<PassportVO> player = App::db->passport;
    // Returning here leaves the list on the player, so a later update can still show it.
    if (!player || player->taskDict() || App::dialog->isOpen<BattleListInfoView>())
        return;
    // The alert gets its own list, which clearing `obtaintip` below does not touch.
    ItemAlertArgs alert;
    for (const auto& stack : player->obtaintipList())
        alert.obtaintipList.push_back({stack->item, stack->amount});
    if (!alert.obtaintipList.empty())
        App::dialog->showNew<ItemAlertView>(alert, false);
    if (App::dialog->isOpen<BloodyView>())
        player->obtaintip = nullptr;
}

void GameListener::onResume() {
    paused.end();
    App::sound->playMain();
    // Shared by the answer and the failure: a ping that fails early must also clear the timer, or
    // a second alert would follow when the ten seconds are up.
    const auto answered = [this] { App::timer->clearTimer(linked, "ping"); };
    const auto timedOut = [=, this] {
        answered();
        alertAndLogOut("服务器连接超时，请重新登录游戏");
    };
    // Armed before the ping is sent, so that even an immediate answer finds the timer to clear.
    App::timer->doOnce(linked, "ping", pingTimeOut, timedOut);
    App::action->player.ping({linked, answered}, {linked, timedOut});
}

void GameListener::onUserConfigChange() {
    App::sound->setMuteMusic(Config::userConfig.muteMusic);
    App::sound->setMuteEffect(Config::userConfig.muteEffect);
    // Cleared before planning anew, so repeated calls do not add the same notifications twice;
    // with stopNotify set, none remain.
    App::sdk->clearNotify();
    if (!Config::userConfig.stopNotify)
        for (const LocalNotification& notification : plannedNotifications())
            App::sdk->addNotify(notification);
}
