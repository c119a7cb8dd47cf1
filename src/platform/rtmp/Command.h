#pragma once

#include "base/Record.h"
#include "rtmp/Chunks.h"

namespace rtmp {

/// The codes of a connection's status reports.
namespace status {
inline const QString success = QStringLiteral("NetConnection.Connect.Success");
inline const QString failed = QStringLiteral("NetConnection.Connect.Failed");
inline const QString rejected = QStringLiteral("NetConnection.Connect.Rejected");
inline const QString closed = QStringLiteral("NetConnection.Connect.Closed");
inline const QString callFailed = QStringLiteral("NetConnection.Call.Failed");
inline const QString streamNotFound = QStringLiteral("NetStream.Play.StreamNotFound");
} // namespace status

enum class Encoding { Amf0, Amf3 };

/// A remote call, or the answer to one ("_result", "_error").
struct Command {
    QString name;
    /// Pairs an answer with its call; 0 when no answer is wanted.
    double transaction = 0;
    /// Used only while connecting.
    Value properties = nullptr;
    Values arguments;
    /// How a received command came; one that is sent is told its encoding.
    Encoding encoding = Encoding::Amf0;
};

Message encode(const Command& command, Encoding encoding);
/// Throws DecodeError.
Command decode(const Message& message, const AliasTable& aliases);
/// Frees the cycles among decoded commands that nothing holds any more. decode() does so now and then by itself.
void collectCycles();

} // namespace rtmp
