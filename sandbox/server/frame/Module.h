#pragma once

#include "server/frame/Call.h"

namespace sandbox {

using Handler = void (*)(Call&);

struct Hooks {
    /// By action.
    std::map<QString, Handler> calls;
    /// Adds to the state of a server that is being opened.
    void (*newServer)(Realm&) = nullptr;
    /// Adds to every role as it is made.
    void (*newRole)(Turn&) = nullptr;
    /// Then adds to the ready-made role of level 60.
    void (*grownRole)(Turn&) = nullptr;
    /// Resets daily counts. A new role's first day counts too.
    void (*newDay)(Turn&) = nullptr;
    /// Brings what depends on the time up to date: before each call, and every second for whoever is logged in.
    void (*tick)(Turn&) = nullptr;
    /// Sees every call of any module that was not refused.
    void (*afterCall)(Call&) = nullptr;
};

/// Defining one registers it.
struct Module {
    Module(const QString& name, Hooks hooks);
};

/// By name, which is also the order in which their hooks run. Several files may add to one name.
const std::multimap<QString, Hooks>& modules();
/// Null when no module knows the call.
Handler handlerOf(const QString& callName);

template <class Hook, class Subject>
void runHooks(Hook Hooks::*hook, Subject& subject) {
    for (const auto& [name, hooks] : modules())
        if (hooks.*hook)
            (hooks.*hook)(subject);
}

} // namespace sandbox
