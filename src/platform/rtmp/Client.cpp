/*
 * Runs one remoting connection over a Link and pairs answers with their calls by transaction
 * number. connect() sends the "connect" command, calls made before its answer gather in `waiting`,
 * and onConnectAnswer() sends them on and reports success. A refusal or a lost link goes through
 * end(), which clears the state and then reports.
 */
#include "rtmp/Client.h"

#include "rtmp/Link.h"

#include <QUrl>

namespace rtmp {
namespace {

constexpr int defaultPort = 1935;
constexpr qint64 connectTransaction = 1;

Value connectProperties(const QString& address, const QUrl& url) {
    // A path of /app/room with the query x=1 gives "app/room?x=1".
    const QString app = url.path().mid(1) + (url.hasQuery() ? u'?' + url.query() : QString());
    return Value::object({{"app", app.isEmpty() ? Value("") : Value(app)},
                          {"tcUrl", address},
                          {"fpad", false},
                          {"capabilities", 15},
                          {"audioCodecs", 0},
                          {"videoCodecs", 0},
                          {"videoFunction", 0},
                          {"objectEncoding", 3}});
}

QString statusCode(const Command& report) {
    const Value code = report.arguments.value(0)["code"];
    return code.isText() ? code.text() : QString();
}

} // namespace

Client::Client(const AliasTable& aliases) : aliases(aliases), lastTransaction(connectTransaction) {}

Client::~Client() = default;

void Client::connect(const QString& address, const Values& arguments) {
    // Without a link nothing is cleared, so calls made before the first connect() stay queued for
    // it.
    if (link)
        close();
    const QUrl url(address);
    // Any other scheme gets an empty host, on which the link ends and so reports status::failed.
    link = std::make_unique<Link>(url.scheme() == u"rtmp" ? url.host() : QString(), url.port(defaultPort), aliases);
    link->received.connect(linked, [this](const Command& command) { onCommand(command); });
    link->ended.connect(linked, [this] { end(accepted ? status::closed : status::failed); });
    link->send({"connect", connectTransaction, connectProperties(address, url), arguments}, Encoding::Amf0);
}

void Client::close() {
    linked.end();
    link.reset();
    accepted = false;
    waiting.clear();
    responders.clear();
}

void Client::call(const QString& method, const Values& arguments, Answer onResult, Answer onFault) {
    Command command{.name = method, .arguments = arguments};
    if (onResult || onFault) {
        // The first call gets 2, as 1 belongs to "connect".
        responders[++lastTransaction] = {std::move(onResult), std::move(onFault)};
        command.transaction = double(lastTransaction);
    }
    if (accepted)
        link->send(command, Encoding::Amf3);
    else
        waiting.push_back(std::move(command));
}

void Client::onCommand(const Command& command) {
    if (command.name == u"_result" || command.name == u"_error")
        return !accepted && command.transaction == connectTransaction ? onConnectAnswer(command) : onAnswer(command);
    if (command.name == u"onStatus") {
        const QString code = statusCode(command);
        if (!accepted && code.startsWith(u"NetConnection.Connect."))
            return onConnectAnswer(command);
        return code == status::closed ? end(code) : statusChanged(code);
    }
    // The client's methods return nothing, but a server that numbered its call waits to hear so.
    if (isNonZero(command.transaction))
        link->send({.name = "_result", .transaction = command.transaction, .arguments = {Value()}}, Encoding::Amf3);
    invoked(command.name, command.arguments);
}

void Client::onConnectAnswer(const Command& answer) {
    const QString code = statusCode(answer);
    // A code outweighs the command's name: a "_result" that carries a rejection still ends the
    // attempt. Without a code, the name decides.
    if (code.isEmpty() ? answer.name != u"_result" : code != status::success)
        return end(code == status::failed ? status::failed : status::rejected);
    // Set before the listeners run, so that a call made from one goes straight out.
    accepted = true;
    for (const Command& command : std::exchange(waiting, {}))
        link->send(command, Encoding::Amf3);
    statusChanged(status::success);
}

void Client::onAnswer(const Command& answer) {
    // Taken out of the map first, so the handler outlives a close() that it makes itself, and a
    // second answer with the same number finds nothing.
    const auto responder = responders.extract(toInt64(answer.transaction));
    if (!responder)
        return;
    if (const Answer& handler = answer.name == u"_result" ? responder.mapped().onResult : responder.mapped().onFault)
        handler(answer.arguments.value(0));
}

void Client::end(const QString& code) {
    // Closed first, so that a listener may connect again without having that undone.
    close();
    statusChanged(code);
}

} // namespace rtmp
