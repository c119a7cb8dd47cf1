#include "rtmp/Peer.h"

namespace rtmp {

Peer::Peer(QTcpSocket* accepted, const AliasTable& aliases) : link(accepted, aliases) {
    link.received.connect(lifetime, [this](const Command& command) { onCommand(command); });
    link.ended.connect(lifetime, [this] { ended(); });
}

void Peer::answer(double transaction, const Value& result) {
    reply({.name = "_result", .transaction = transaction, .arguments = {result}});
}

void Peer::fail(double transaction, const QString& description) {
    refuse(transaction, status::callFailed, description);
}

namespace {

Value errorReport(const QString& code, const QString& description) {
    return Value::object({{"level", "error"}, {"code", code}, {"description", description}});
}

} // namespace

void Peer::refuse(double transaction, const QString& code, const QString& description) {
    reply({.name = "_error", .transaction = transaction, .arguments = {errorReport(code, description)}});
}

void Peer::reply(Command answer) {
    if (!isNonZero(answer.transaction))
        return;
    const auto call = waiting.extract(answer.transaction);
    link.send(answer, call ? call.mapped() : objectEncoding);
}

void Peer::invoke(const QString& method, const Values& arguments) {
    link.send({.name = method, .arguments = arguments}, objectEncoding);
}

void Peer::onCommand(const Command& command) {
    if (isNonZero(command.transaction))
        waiting[command.transaction] = command.encoding;
    // A relay or player asks for a stream before it plays; a server that has none to play still names one, and then
    // tells it that what it asks for is not there, in the forms that such tools read, so that they stop at once.
    if (connected && command.name == u"createStream")
        return answer(command.transaction, 1);
    const auto missing = [&] { return "No such stream: " + command.arguments.value(0).text(); };
    if (connected && (command.name == u"FCSubscribe" || command.name == u"getStreamLength"))
        return refuse(command.transaction, status::streamNotFound, missing());
    // As servers do for a stream that is not there, the link ends with the status, so that a relay that pulls it
    // hears the end and tries again later.
    if (connected && command.name == u"play") {
        waiting.erase(command.transaction);
        link.send({"onStatus", 0, nullptr, {errorReport(status::streamNotFound, missing())}}, command.encoding);
        return link.finish();
    }
    if (connected)
        return called(command);
    if (command.name != u"connect")
        return fail(command.transaction, "not connected");
    connected = true;
    link.announceLimits();
    // A client that names no object encoding speaks AMF 0.
    const Value asked = command.properties["objectEncoding"];
    const double encoding = asked.isNumber() ? asked.toNumber() : 0;
    objectEncoding = encoding == 3 ? Encoding::Amf3 : Encoding::Amf0;
    const Value report = Value::object({{"level", "status"}, {"code", status::success}, {"objectEncoding", encoding}});
    waiting.erase(command.transaction);
    link.send({"_result", command.transaction, Value::object(), {report}}, command.encoding);
}

} // namespace rtmp
