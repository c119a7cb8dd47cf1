/*
 * Finds groups of watched nodes that are held only by one another, and empties them so that their
 * reference counts can fall to zero. watch() keeps weak pointers and starts collect() once enough
 * input has gone by. collect() subtracts the references among watched nodes from each count,
 * spares whatever can be reached from a node with some left over, and clears the rest.
 */
#include "amf/Cycles.h"

#include <unordered_map>

namespace amf {
namespace {

const void* addressOf(const Value& node) {
    return node.isList() ? static_cast<void*>(node.sharedList().get()) : node.sharedObject().get();
}

/// Once for each reference that the node holds.
void forEachHeld(const Value& node, const auto& visit) {
    for (const Value& item : node.items())
        visit(item);
    for (const auto& entry : node.entries())
        visit(entry.second);
    const RecordType* type = node.isObject() ? node.sharedObject()->recordType() : nullptr;
    if (!type)
        return;
    for (const Field& field : type->fields) {
        const Value held = node.sharedObject()->asGiven(field);
        visit(held);
        // A list field holds its entries itself; `held` is then only a copy.
        if (field.kind() == Field::Kind::List)
            for (const Value& item : held.items())
                visit(item);
    }
}

} // namespace

void Cycles::watch(const std::vector<Value>& nodes, qsizetype inputSize) {
    for (const Value& node : nodes) {
        if (node.isList())
            lists.push_back(node.sharedList());
        else
            objects.push_back(node.sharedObject());
    }
    // The countdown starts at 0, so the first input with any bytes collects. The caller's vector
    // still holds the new nodes, which spares them in that pass.
    if ((bytesUntilDue -= inputSize) < 0)
        collect();
}

void Cycles::collect() {
    struct Watched {
        Value node;
        /// References other than those from watched nodes.
        long outside;
    };
    std::unordered_map<const void*, Watched> watched;
    const auto takeLiving = [&](auto& nodes) {
        std::erase_if(nodes, [](const auto& node) { return node.expired(); });
        for (const auto& weak : nodes) {
            // Read before lock() and the table add references of their own. For a node watched
            // twice, emplace() keeps the first count.
            const long references = weak.use_count();
            const Value node = weak.lock();
            watched.emplace(addressOf(node), Watched{node, references});
        }
    };
    takeLiving(objects);
    takeLiving(lists);
    // Two objects that hold only each other go from 1 to 0. If a caller also holds one, that one
    // stays at 1.
    for (const auto& entry : watched)
        forEachHeld(entry.second.node, [&](const Value& held) {
            if (const auto found = watched.find(addressOf(held)); found != watched.end())
                --found->second.outside;
        });

    // Whatever can be reached from outside is spared, and leaves the table.
    std::vector<Value> spared;
    const auto spare = [&](const Value& node) {
        // Only the first visit erases an entry, so each node is queued once and the walk ends even
        // on a cycle.
        if (watched.erase(addressOf(node)))
            spared.push_back(node);
    };
    // Gathers first and erases afterwards, since erasing the current entry would break the
    // iteration.
    for (const auto& entry : watched)
        if (entry.second.outside > 0)
            spared.push_back(entry.second.node);
    for (const Value& node : spared)
        watched.erase(addressOf(node));
    // Works on a copy, because spare() may reallocate the vector during the visit.
    for (std::size_t next = 0; next < spared.size(); ++next)
        forEachHeld(Value(spared[next]), spare);

    // The table still owns every node here, so emptying one cannot free another that is yet to be
    // visited.
    for (const auto& entry : watched) {
        if (const Value& node = entry.second.node; node.isList())
            *node.sharedList() = {};
        else
            node.sharedObject()->clear();
    }
    // With 1000 nodes spared, the next collection is due after 262144 + 64000 = 326144 bytes.
    constexpr qsizetype leastInterval = 256 << 10, bytesPerSpared = 64;
    bytesUntilDue = leastInterval + qsizetype(spared.size()) * bytesPerSpared;
}

} // namespace amf
