#include "server/frame/Diff.h"

#include "cache/vo/ObjectVO.h"
#include "db/vo/VOBase.h"

#include <cmath>

namespace sandbox {
namespace {

bool isUnset(const Value& value) {
    return value.isNothing() || (value.isNumber() && std::isnan(value.toNumber()));
}

const std::vector<Field>& fieldsOf(const Object& object) {
    static const std::vector<Field> none;
    return object.recordType() ? object.recordType()->fields : none;
}

Value copied(const Value& value, int depth) {
    constexpr int deepest = 32;
    if (value.kind() < Value::Kind::List)
        return value;
    if (depth > deepest || value.as<VOBase>())
        throw std::logic_error("the sandbox's state holds a cycle or a static record");
    if (value.isList()) {
        std::vector<Value> items;
        for (const Value& item : value.items())
            items.push_back(copied(item, depth + 1));
        return Value::list(std::move(items));
    }
    const Object& original = *value.sharedObject();
    Value copy = original.recordType() ? original.recordType()->create() : Value::object();
    for (const Field& field : fieldsOf(original))
        if (const Value held = field.get(original); !isUnset(held))
            field.set(*copy.sharedObject(), copied(held, depth + 1));
    for (const auto& [key, entry] : value.entries())
        copy.set(key, copied(entry, depth + 1));
    return copy;
}

bool same(const Value& a, const Value& b) {
    if (a.isList() && b.isList())
        return std::ranges::equal(a.items(), b.items(), same);
    if (!a.isObject() || !b.isObject())
        return a == b || (isUnset(a) && isUnset(b));
    const Object &first = *a.sharedObject(), &second = *b.sharedObject();
    return first.recordType() == second.recordType() && a.entries().size() == b.entries().size() &&
           std::ranges::all_of(fieldsOf(first), [&](const Field& f) { return same(f.get(first), f.get(second)); }) &&
           std::ranges::all_of(a.entries(), [&](const auto& entry) { return same(entry.second, b[entry.first]); });
}

/// What to send for one field or entry; nothing when it stays as it is.
Value change(const Value& before, const Value& after, bool isField) {
    const auto old = before.as<CacheBase>(), now = after.as<CacheBase>();
    if (old && now && old->recordType() == now->recordType()) {
        // Only a field's map is replaced for having another id; everything else is merged.
        const bool replaced = isField && now.as<ObjectVO>() && old->id != now->id;
        return replaced ? after : Value(diff(*old, *now));
    }
    if (same(before, after))
        return {};
    return isUnset(after) ? Value(0) : after;
}

} // namespace

Value deepCopy(const Value& value) {
    return copied(value, 0);
}

Ref<CacheBase> diff(const CacheBase& before, const CacheBase& after) {
    Ref<CacheBase> delta;
    const auto note = [&](const QString& name, const Value& value) {
        if (value.isNothing())
            return;
        if (!delta) {
            delta = Ref<CacheBase>::narrow(after.recordType()->create());
            delta->id = after.id;
        }
        delta->set(name, value);
    };
    if (const ValueMap* entries = after.entries()) {
        for (const auto& [key, value] : *entries)
            note(key, change(before.entries()->value(key), value, false));
        for (const auto& entry : *before.entries())
            if (!entries->contains(entry.first))
                note(entry.first, 0);
    } else {
        for (const Field& field : fieldsOf(after))
            note(field.name, change(field.get(before), field.get(after), true));
    }
    return delta;
}

} // namespace sandbox
