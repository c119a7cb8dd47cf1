/*
 * Connects a client to a sandbox and merges both pushed "updatecache" deltas and the answers to
 * its own calls into one cache, so a test can look at what a player would hold. Other pushes are
 * only noted in `invocations`.
 */
#pragma once

#include "cache/Delta.h"
#include "rtmp/Client.h"
#include "server/Sandbox.h"
#include "support/RunUntil.h"

/// A bare client that merges what it is sent as the game does.
struct Visitor {
    explicit Visitor(const sandbox::Sandbox& server) {
        link.invoked.connect(lifetime, [this](const QString& method, const Values& arguments) {
            invocations.push_back(Value::object({{"method", method}, {"0", arguments[0]}, {"1", arguments[1]}}));
            if (arguments[0] == "updatecache")
                applyDelta(cache, arguments[1], 0);
        });
        link.connect(server.gatewayAddress());
    }

    /// The error's id; empty on success.
    QString call(const QString& module, const Values& arguments) {
        // Emptied first, so that a call that gets no answer does not return the error of the one
        // before.
        answer = {};
        const auto merge = [this](const Value& value) { applyDelta(cache, answer = value, 0); };
        link.call(module, arguments, merge, [this](const Value& fault) { answer = fault; });
        runUntil(sandbox::Sandbox::settled);
        return answer.as<ErrorCodeVO>() ? answer["id"].text() : "";
    }

    rtmp::Client link{DataBase::aliases()};
    DataBase cache;
    Value answer;
    Values invocations;
    // Declared last and so destroyed first, ahead of the members that the handler tied to it uses.
    Lifetime lifetime;
};
