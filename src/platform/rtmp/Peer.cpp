#include "rtmp/Peer.h"

namespace rtmp {

Peer::Peer(QTcpSocket* accepted, const AliasTable& aliases) : link(accepted, aliases) {
    link.received.connect(lifetime, [this](const Command& command) { onCommand(command); });
    link.ended.connect(lifetime, [this] { ended(); });
}

void Peer::answer(double transaction, const Value& result) {
    if (isNonZero(transaction))
        link.send({.name = "_result", .transaction = transaction, .arguments = {result}}, Encoding::Amf3);
}

void Peer::fail(double transaction, const QString& description) {
    const Value fault = Value::object({{"level", "error"}, {"code", status::callFailed}, {"description", description}});
    if (isNonZero(transaction))
        link.send({.name = "_error", .transaction = transaction, .arguments = {fault}}, Encoding::Amf3);
}

void Peer::invoke(const QString& method, const Values& arguments) {
    link.send({.name = method, .arguments = arguments}, Encoding::Amf3);
}

void Peer::onCommand(const Command& command) {
    if (connected)
        return called(command);
    if (command.name != u"connect")
        return fail(command.transaction, "not connected");
    connected = true;
    link.announceLimits();
    const Value report = Value::object({{"level", "status"}, {"code", status::success}, {"objectEncoding", 3}});
    link.send({"_result", command.transaction, Value::object(), {report}}, Encoding::Amf0);
}

} // namespace rtmp
