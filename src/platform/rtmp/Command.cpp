#include "rtmp/Command.h"

#include "amf/Amf.h"
#include "amf/Cycles.h"

namespace rtmp {
namespace {

/// One for all links, because what a link brought may be let go long after it has closed.
amf::Cycles& received() {
    static amf::Cycles cycles;
    return cycles;
}

} // namespace

// Both encodings frame a command in AMF 0. The AMF 3 one puts a zero byte first and switches for each argument.

Message encode(const Command& command, Encoding encoding) {
    amf::Writer writer;
    writer.writeAmf0(command.name);
    writer.writeAmf0(command.transaction);
    writer.writeAmf0(command.properties);
    for (const Value& argument : command.arguments)
        encoding == Encoding::Amf3 ? writer.writeSwitched(argument) : writer.writeAmf0(argument);
    if (encoding == Encoding::Amf3)
        return {Message::Type::Amf3Command, '\0' + writer.bytes()};
    return {Message::Type::Amf0Command, writer.bytes()};
}

Command decode(const Message& message, const AliasTable& aliases) {
    const bool padded = message.type == Message::Type::Amf3Command && message.body.startsWith('\0');
    amf::Reader reader(QByteArrayView(message.body).sliced(padded ? 1 : 0), aliases);
    const Value name = reader.readAmf0();
    const Value transaction = reader.atEnd() ? Value(0) : reader.readAmf0();
    if (!name.isText() || !transaction.isNumber()) {
        reader.discard();
        throw DecodeError("RTMP command without a name or a number");
    }
    Command command{name.text(), transaction.toNumber()};
    command.encoding = message.type == Message::Type::Amf3Command ? Encoding::Amf3 : Encoding::Amf0;
    if (!reader.atEnd())
        command.properties = reader.readAmf0();
    while (!reader.atEnd())
        command.arguments.push_back(reader.readAmf0());
    received().watch(reader.nodes(), message.body.size());
    return command;
}

void collectCycles() {
    received().collect();
}

} // namespace rtmp
