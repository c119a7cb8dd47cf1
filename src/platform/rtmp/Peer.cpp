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
    const Value fault = Value::object({{"level", "error"}, {"code", status::callFailed}, {"description", description}});
    reply({.name = "_error", .transaction = transaction, .arguments = {fault}});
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
    // A relay or player asks for a stream before it plays; a server that has none to play still names one.
    if (connected && command.name == u"createStream")
        return answer(command.transaction, 1);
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
