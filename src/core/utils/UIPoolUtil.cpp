/*
 * Keeps idle views in one list per dynamic class, where putObject adds at the end and take removes
 * from the end.
 */
#include "core/utils/UIPoolUtil.h"

#include <typeindex>
#include <unordered_map>

namespace {
std::unordered_map<std::type_index, std::vector<std::shared_ptr<Node>>> pools;
}

void UIPoolUtil::putObject(Node& object) {
    // Held first, since the parent's reference may be the last one.
    const auto held = object.shared_from_this();
    object.removeFromParent();
    auto& pool = pools[typeid(object)];
    // Listed twice, one view could be handed to two callers.
    if (std::ranges::find(pool, held) == pool.end())
        pool.push_back(held);
}

void UIPoolUtil::putChildren(Node& container) {
    // Walks a copy, because putObject detaches each child during the loop.
    for (const auto& child : std::vector(container.children()))
        putObject(*child);
}

void UIPoolUtil::clear() {
    pools.clear();
}

std::shared_ptr<Node> UIPoolUtil::take(const std::type_info& type) {
    auto& pool = pools[type];
    if (pool.empty())
        return nullptr;
    auto last = std::move(pool.back());
    pool.pop_back();
    return last;
}
