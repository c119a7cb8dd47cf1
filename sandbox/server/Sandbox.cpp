/*
 * Plays the game server for connected clients. Each socket becomes a Connection whose commands
 * pass through receive() to answerTo(), which logs a role in or has the connection perform the
 * request. publish() then sends the resulting changes and queued pushes to those playing in the
 * same realm. Tests step in along that path: `calls` records requests, `held` delays them,
 * `scripted` replaces their answers and `tamper` alters them.
 */
#include "server/Sandbox.h"

namespace sandbox {
namespace {

/// The one call that carries a number of its own and is answered through "rpcback".
constexpr QStringView deferredCall = u"celebration.agentgift";

// errorRecord() appends these numbers to the call's name: BadToken reaches the client as
// "passport_login.3".
enum LoginError { NoRole = 1, BadToken = 3 };

} // namespace

// gatewayAddress() asks the listener, so `listener` must stay declared before `web`.
Sandbox::Sandbox(const DataBase& db, const Clock& clock)
    : db(db), clock(clock), listener([this](QTcpSocket* socket) { accept(socket); }), web(accounts, gatewayAddress()) {}

void Sandbox::tick() {
    // exchange() stores the new second even as it compares the old one, so ticks at 5000 and 5200
    // ms do the work once.
    if (const qint64 second = toInt64(clock.now() / 1000); std::exchange(lastTick, second) == second)
        return;
    // All roles catch up before anything is published, so that each client sees what the others'
    // turns did to the realm.
    for (Connection& connection : connections)
        if (connection.playing())
            Turn(*connection.realm, *connection.role).catchUp();
    for (auto& [sid, realm] : realms)
        publish(realm);
}

// Needs an earlier login, which sets both pointers.
void Sandbox::edit(const std::function<void(Turn&)>& change) {
    edit(*lastRealm, *lastRole, change);
}

void Sandbox::edit(const QString& account, int sid, const std::function<void(Turn&)>& change) {
    edit(realmOf(sid), realmOf(sid).roleOf(account), change);
}

void Sandbox::edit(Realm& realm, Role& role, const std::function<void(Turn&)>& change) {
    Turn turn(realm, role);
    change(turn);
    publish(realm);
}

void Sandbox::invoke(const QString& method, const Values& arguments) {
    for (Connection& connection : connections)
        connection.peer.invoke(method, arguments);
}

void Sandbox::release() {
    // The list is emptied before the first response runs, so a call that is held meanwhile starts
    // a new list and does not disturb this loop.
    held.clear();
    for (const Callback<>& respond : std::exchange(waiting, {}))
        respond();
}

void Sandbox::accept(QTcpSocket* socket) {
    // A std::list keeps `place` valid while other connections come and go.
    const auto place = connections.emplace(connections.end(), socket);
    place->peer.called.connect(place->lifetime, [=, this](const rtmp::Command& command) { receive(*place, command); });
    place->peer.ended.connect(place->lifetime, [=, this] { connections.erase(place); });
}

void Sandbox::receive(Connection& connection, const rtmp::Command& command) {
    Request request{command.name + u'.' + command.arguments.value(0).text()};
    const bool deferred = request.name == deferredCall;
    // Argument 0 is the action. A deferred call has its own number next, which goes back with
    // "rpcback" and is not part of the request.
    for (int i = deferred ? 2 : 1; i < command.arguments.size(); ++i)
        request.arguments.push_back(command.arguments[i]);
    calls.push_back(request);

    // May run long after receive() has returned, so it copies the command and the request; the
    // connection is held by reference and guarded by its lifetime.
    const auto respond = [=, this, &connection] {
        Value answer;
        try {
            answer = answerTo(connection, request);
            if (tamper)
                answer = tamper(answer);
        } catch (const std::exception& fault) {
            // The client must not wait for ever on a faulty module.
            connection.peer.fail(command.transaction, QString::fromUtf8(fault.what()));
            throw;
        }
        connection.peer.answer(command.transaction, deferred ? Value(nullptr) : answer);
        if (deferred)
            connection.peer.invoke("rpcback", {command.arguments.value(1), answer});
        // A normal answer already carries the caller's changes. An error record has no room for
        // them, so the caller then gets them pushed like everyone else.
        if (connection.realm)
            publish(*connection.realm, answer.as<ErrorCodeVO>() ? nullptr : &connection);
    };
    if (held.contains(request.name))
        waiting.emplace_back(connection.lifetime, respond);
    else
        respond();
}

Value Sandbox::answerTo(Connection& connection, const Request& request) {
    // take() removes the answer, so it serves one call. This goes for a login too, which then logs
    // nobody in.
    if (scripted.contains(request.name))
        return scripted.take(request.name);
    try {
        return request.name == u"passport.login" ? logIn(connection, request.arguments.value(0).text())
                                                 : connection.perform(request);
    } catch (const Refusal& refusal) {
        // A refusal is an ordinary answer to the client; any other exception goes on to receive(),
        // which fails the call.
        return errorRecord(request.name, refusal.reason);
    }
}

Value Sandbox::logIn(Connection& connection, const QString& token) {
    const auto ticket = accounts.ticketOf(token);
    Turn::require(ticket, BadToken);
    Realm& realm = realmOf(ticket->sid);
    Role& role = realm.roleOf(ticket->account);
    // A role is played from one place at a time.
    connections.remove_if([&](const Connection& other) { return other.role == &role && &other != &connection; });
    // Comes before the check for a player: a refused newcomer stays attached to the role, and can
    // go on to call "player.create".
    connection.logIn(realm, role);
    lastRealm = &realm;
    lastRole = &role;
    Turn::require(role.player, NoRole);
    Turn(realm, role).catchUp();
    Value state = Value::object();
    connection.addChanges(state);
    return state;
}

Value Sandbox::errorRecord(const QString& call, const Value& reason) const {
    const QString action = QString(call).replace(u'.', u'_');
    const auto error = Ref<ErrorCodeVO>::make();
    // The client shows an id that it cannot look up as it stands.
    error->id = reason.isNumber() ? action + u'.' + reason.text() : reason.text();
    if (const auto known = db.get<ActionVO>("action_" + action); known && reason.isText())
        for (int number = known->errors.size(); number-- > 0;)
            if (known->errors[number]->errorName.contains(reason.text()))
                error->id = action + u'.' + QString::number(number);
    return error;
}

void Sandbox::publish(Realm& realm, const Connection* upToDate) {
    // Taking the outbox first sends each push once; those for a role that is not playing now are
    // dropped.
    const std::vector<Push> pushes = std::exchange(realm.outbox, {});
    for (Connection& connection : connections) {
        if (connection.realm != &realm || !connection.playing())
            continue;
        // Changes go ahead of the pushes, so a push finds the client's state up to date.
        if (&connection != upToDate)
            connection.pushChanges();
        for (const Push& push : pushes)
            if (!push.receiver || push.receiver == connection.role)
                connection.push(push.name, push.data);
    }
}

Realm& Sandbox::realmOf(int sid) {
    const auto [place, isNew] = realms.try_emplace(sid, Realm{db, clock, sid});
    if (isNew)
        place->second.open();
    return place->second;
}

} // namespace sandbox
