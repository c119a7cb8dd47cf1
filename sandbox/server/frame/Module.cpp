#include "server/frame/Module.h"

namespace sandbox {
namespace {

std::multimap<QString, Hooks>& registry() {
    static std::multimap<QString, Hooks> byName;
    return byName;
}

} // namespace

Module::Module(const QString& name, Hooks hooks) {
    registry().emplace(name, std::move(hooks));
}

const std::multimap<QString, Hooks>& modules() {
    return registry();
}

Handler handlerOf(const QString& callName) {
    for (const auto& [name, hooks] : modules())
        for (const auto& [action, handler] : hooks.calls)
            if (name + u'.' + action == callName)
                return handler;
    return nullptr;
}

} // namespace sandbox
