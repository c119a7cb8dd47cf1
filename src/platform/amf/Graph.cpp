/*
 * Creates the objects and lists of one input, stores values in them and limits the work that this
 * may take. Every node stays in allObjects or allLists, so it can be handed over or emptied even
 * if no parent kept it. Lists meant for list fields may have to wait in `postponed` until
 * complete(), which must therefore follow each top-level read.
 */
#include "amf/Graph.h"

#include "base/ByteReader.h"

namespace amf {
namespace {

/// Nodes that this one frees in turn wait in a queue instead of on the call stack.
void releaseFlat(std::shared_ptr<void> node) {
    // Points to the queue of the outermost call on this thread. In a chain A, B, C, freeing A
    // queues B, and freeing B queues C, so the call depth stays the same.
    thread_local std::vector<std::shared_ptr<void>>* waiting = nullptr;
    if (waiting) {
        waiting->push_back(std::move(node));
        return;
    }
    std::vector<std::shared_ptr<void>> queue;
    waiting = &queue;
    node.reset();
    while (!queue.empty()) {
        // Moved out before the reset, which may add to the queue and reallocate it.
        node = std::move(queue.back());
        queue.pop_back();
        node.reset();
    }
    // Must be cleared before the queue goes out of scope, or the next release would write to a
    // dead vector.
    waiting = nullptr;
}

// The outer pointer has a count of its own, and its deleter passes the real owner to releaseFlat()
// instead of deleting the address.
template <class T>
std::shared_ptr<T> freedFlat(std::shared_ptr<T> node) {
    T* const address = node.get();
    return {address, [owner = std::move(node)](T*) mutable { releaseFlat(std::move(owner)); }};
}

} // namespace

// An input of 1000 bytes may cost 16000 + 1048576 = 1064576 units, shared by all values read from
// it.
Graph::Graph(qsizetype inputSize, const AliasTable& aliases)
    : aliases(aliases), allowance(inputSize * 16 + (1 << 20)) {}

Value Graph::newObject(const RecordType* type) {
    return allObjects.emplace_back(freedFlat(type ? type->create() : Ref<PlainObject>::make().shared()));
}

Value Graph::newList() {
    return allLists.emplace_back(freedFlat(std::make_shared<Values>(std::vector<Value>())));
}

void Graph::setField(Object& record, const Field& field, const Value& value, bool referenced) {
    if (field.kind() == Field::Kind::List && value.isList()) {
        // The field takes a copy, so the list has to be whole first.
        if (referenced)
            return postponed.push_back({&record, &field, value});
        // Every copy is charged, since one list can be referenced many times. A single entry that
        // cannot be converted leaves the whole field unset.
        spend(value.items().size());
        for (const Value& item : value.items())
            if (!convertible(field.access->entryKind, item))
                return;
    }
    if (convertible(field.kind(), value))
        field.set(record, value);
}

// A declared field goes first, then the free entries; an object with neither drops the value.
void Graph::setMember(Object& object, const QString& name, const Value& value, bool referenced) {
    spend(name.size() / 8);
    if (const Field* field = object.recordType() ? object.recordType()->field(name) : nullptr)
        setField(object, *field, value, referenced);
    else if (ValueMap* entries = object.entries())
        entries->set(name, value);
}

// By now the lists are whole, and passing `false` keeps them from being postponed again.
void Graph::complete() {
    for (const auto& [record, field, list] : std::exchange(postponed, {}))
        setField(*record, *field, list, false);
}

std::vector<Value> Graph::nodes() const {
    std::vector<Value> all(allObjects.begin(), allObjects.end());
    all.insert(all.end(), allLists.begin(), allLists.end());
    return all;
}

std::vector<Value> Graph::takeNodes() {
    std::vector<Value> all;
    all.reserve(allObjects.size() + allLists.size());
    for (auto& object : std::exchange(allObjects, {}))
        all.emplace_back(std::move(object));
    for (auto& list : std::exchange(allLists, {}))
        all.emplace_back(std::move(list));
    return all;
}

// Also empties values returned by earlier reads, unless takeNodes() has handed them over.
void Graph::discard() {
    postponed.clear();
    for (const auto& object : allObjects)
        object->clear();
    for (const auto& list : allLists)
        *list = {};
}

void Graph::spend(qsizetype work) {
    allowance -= work;
    if (allowance < 0)
        throw DecodeError("AMF references expand out of proportion");
}

/// A list would become a number by way of its text, which shared entries can make huge.
bool Graph::convertible(Field::Kind kind, const Value& value) {
    if (kind != Field::Kind::Number)
        return true;
    // Turning text into a number costs its length, each time that the text is referenced.
    if (value.isText())
        spend(value.text().size());
    return value.items().empty();
}

} // namespace amf
