/*
 * Performs one client's requests and works out what that client has yet to be told. `sentPlayer`
 * and `sentServer` are deep copies of the state last sent; addChanges() compares the live state
 * with them, and both answers and pushes are built from it.
 */
#include "server/frame/Connection.h"

#include "server/frame/Diff.h"
#include "server/frame/Module.h"

namespace sandbox {

void Connection::logIn(Realm& server, Role& own) {
    realm = &server;
    role = &own;
    // Without copies to compare with, the next addChanges() sends the whole state.
    sentPlayer = nullptr;
    sentServer = nullptr;
}

Value Connection::perform(const Request& request) {
    Turn::require(role && (playing() || request.name == u"player.create"), "请先登录");
    const Handler handler = handlerOf(request.name);
    Turn::require(handler, "没有这个操作：" + request.name);

    Call call(*realm, *role, request);
    if (playing())
        call.catchUp();
    // Remembered before the handler runs, so that a task which the call itself hands out is not
    // finished by the same call.
    const auto task = playing() ? call.db.get<TaskVO>(call.player().task) : nullptr;
    Transaction transaction(*realm);
    handler(call);
    // A call whose result is an error still sends its changes, but counts towards nothing.
    if (!call.answer["result"].as<ErrorCodeVO>()) {
        if (task && task->action && task->action->uuid == QString(request.name).replace(u'.', u'_'))
            call.finishTask();
        // Hooks run before addChanges(), so their effects travel in the same answer.
        runHooks(&Hooks::afterCall, call);
    }
    // A bare list has no room for changes; they stay unsent until the next addChanges().
    if (!call.bareList)
        addChanges(call.answer);
    transaction.commit();
    return call.bareList ? Value::list(*call.bareList) : call.answer;
}

void Connection::addChanges(const Value& delta) {
    if (!sentServer)
        delta.set("agent", realm->agent);
    if (const auto player = playerChanges())
        delta.set("passport", player);
    if (const auto server = sentServer ? diff(*sentServer, *realm->server) : deepCopy(realm->server).as<CacheBase>()) {
        sentServer = deepCopy(realm->server).as<ServerVO>();
        // Set on the outgoing record and not on the copy, so the passing of time alone is never a
        // change.
        server->set("servertime", realm->clock.now() / 1000);
        delta.set("server", server);
    }
}

void Connection::pushChanges() {
    const Value delta = Value::object();
    addChanges(delta);
    if (!delta.entries().empty())
        push("updatecache", delta);
}

Ref<CacheBase> Connection::playerChanges() {
    PassportVO& player = *role->player;
    Ref<CacheBase> changes = sentPlayer ? diff(*sentPlayer, player) : deepCopy(role->player).as<CacheBase>();
    // These fields go out even if unchanged, with 0 standing for an empty value, which the
    // difference alone would leave out.
    for (const QString& field : std::exchange(role->forcedFields, {})) {
        if (!changes)
            changes = Ref<PassportVO>::make();
        changes->id = player.id;
        if (!changes->get(field).truthy())
            changes->set(field, player.get(field).truthy() ? player.get(field) : Value(0));
    }
    if (changes) {
        // The client uses these up as it shows them, so each is told once and never cleared from here.
        player.obtaintip = nullptr;
        player.rewardtips = {};
        // Copied after the tips are emptied, or their emptying would show up as a change next
        // time.
        sentPlayer = deepCopy(role->player).as<PassportVO>();
    }
    return changes;
}

} // namespace sandbox
