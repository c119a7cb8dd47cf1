/*
 * Folds a delta into a cache record in place, so nested records that are already held keep their
 * identity where they are merged. updateCache() starts a walk with its own state; into() goes over
 * map entries or typed fields, and mergeEntry() or mergeField() clears, replaces or descends
 * through into() again. Values that the delta leaves out stay unchanged.
 */
#include "cache/vo/ObjectVO.h"

#include <cmath>
#include <set>

namespace {

/// 0, false, "", "0" and an empty list: how the server says "clear this".
bool isLooseZero(const Value& value) {
    return !value.isNothing() && value.toNumber() == 0;
}

Value defaultOf(const Field& field) {
    switch (field.kind()) {
    case Field::Kind::Text:
        return "";
    case Field::Kind::List:
        return Value::list();
    case Field::Kind::Record:
        return field.access->recordType().create();
    default:
        return 0;
    }
}

class Merge {
public:
    void into(CacheBase& record, const Value& delta, int depth = 0) {
        // The pair check alone would not stop a cyclic delta that keeps filling new records, since
        // each new record makes a new pair.
        constexpr int deepest = 64;
        // A delta may be cyclic, and so may the records that earlier deltas left.
        if (!delta.isObject() || depth > deepest || !done.emplace(&record, delta.sharedObject().get()).second)
            return;
        if (ValueMap* entries = record.entries()) {
            // A copy, because the delta can be the very map that is being changed.
            for (const auto& [key, value] : std::vector(delta.entries().begin(), delta.entries().end()))
                mergeEntry(record, *entries, key, value, depth + 1);
            return;
        }
        const bool sameType = delta.sharedObject()->recordType() == record.recordType();
        for (const Field& field : record.recordType()->fields) {
            // asGiven() also returns a clearing 0 that the delta's typed field could not hold;
            // field.get() would lose it.
            const Value value = sameType ? delta.sharedObject()->asGiven(field) : carried(delta, field.name);
            if (!value.isNothing())
                mergeField(record, field, value, depth + 1);
        }
    }

private:
    void mergeEntry(CacheBase& map, ValueMap& entries, const QString& key, const Value& value, int depth) {
        if (key == u"id" || value.isNothing())
            return;
        if (isLooseZero(value))
            entries.remove(key);
        else if (const auto held = entries.value(key).as<CacheBase>())
            into(kept(held), value, depth);
        else
            map.set(key, value);
    }

    void mergeField(CacheBase& record, const Field& field, const Value& value, int depth) {
        if (isLooseZero(value)) {
            field.set(record, field.kind() == Field::Kind::Number ? Value(0) : Value(nullptr));
            return;
        }
        // Lists count as not held, so they are replaced and not merged.
        const Value current = field.kind() == Field::Kind::List ? Value() : field.get(record);
        // Text that is no number must not overwrite a number: "abc" over 5 leaves 5.
        if (current.isNumber() && std::isnan(value.toNumber()))
            return;

        const auto held = current.as<CacheBase>();
        const auto given = value.as<CacheBase>();
        // Maps with different ids are different maps, so the new one replaces the old and no stale
        // entries survive.
        const bool anotherMap = held.as<ObjectVO>() && given.as<ObjectVO>() && Value(held->id) != Value(given->id);
        if (!held || anotherMap) {
            if (field.set(record, value))
                return;
            // The field refused the value as it came, for instance a plain object for a typed
            // record, so a new record is filled from it by name.
            const Value fresh = defaultOf(field);
            field.set(record, fresh);
            if (const auto nested = fresh.as<CacheBase>())
                into(kept(nested), value, depth);
        } else if (given && given->id == u"0") {
            field.set(record, nullptr);
        } else {
            into(kept(held), value, depth);
        }
    }

    /// `done` goes by address, so what it names must outlive the merge.
    CacheBase& kept(const Ref<CacheBase>& record) { return *alive.emplace_back(record); }

    std::set<std::pair<const Object*, const Object*>> done;
    std::vector<Ref<CacheBase>> alive;
};

} // namespace

void CacheBase::updateCache(const Value& delta) {
    Merge().into(*this, delta);
}
