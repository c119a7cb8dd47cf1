#pragma once

#include "base/Lifetime.h"
#include "rtmp/Command.h"

#include <map>

namespace rtmp {

class Link;

/// A remoting connection. Whatever it reports comes on a later turn of the event loop, and any listener or
/// answer handler may close or destroy it.
class Client {
public:
    using Answer = std::function<void(const Value&)>;

    explicit Client(const AliasTable& aliases);
    ~Client();

    /// `address` is rtmp://host[:port]/app; anything else fails. Replaces the connection there was.
    void connect(const QString& address, const Values& arguments = {});
    /// Reports nothing, and drops the calls that are still unanswered.
    void close();
    bool connected() const { return accepted; }

    /// A call made before the server has accepted the connection waits for that.
    void call(const QString& method, const Values& arguments, Answer onResult = {}, Answer onFault = {});

    /// An attempt gives one of status::success, failed and rejected, and a success is followed by status::closed
    /// when the link is lost. The codes of the server's own reports come here too.
    Signal<const QString&> statusChanged;
    /// The server calls a method of the client: its name and arguments.
    Signal<const QString&, const Values&> invoked;

private:
    struct Responder {
        Answer onResult;
        Answer onFault;
    };

    void onCommand(const Command& command);
    void onConnectAnswer(const Command& answer);
    void onAnswer(const Command& answer);
    void end(const QString& code);

    AliasTable aliases;
    std::unique_ptr<Link> link;
    bool accepted = false;
    std::vector<Command> waiting;
    std::map<qint64, Responder> responders;
    qint64 lastTransaction;
    Lifetime linked;
};

} // namespace rtmp
