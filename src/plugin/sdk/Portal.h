#pragma once

#include "base/Lifetime.h"
#include "base/Value.h"

/// What the portal said.
struct PortalAnswer {
    /// Empty when the request failed.
    QString body;
    /// The body was a JSON object.
    bool readable = false;
    bool succeeded = false;
    /// The result, or the text of the refusal.
    Value content;
};

/// Asks the web portal one thing at a time. A logout, a change of server or a newer request drops the answer.
class Portal {
public:
    using Query = std::vector<std::pair<QString, QString>>;

    void request(const QString& action, const Query& pairs, std::function<void(const PortalAnswer&)> done);
    /// Raises "server_enter_complete" with the gateway's address and token, or alerts and then runs `logOut`.
    void enter(const QString& action, const Query& pairs, Callback<> logOut);

private:
    Lifetime pending;
};
