#pragma once

#include "cache/vo/CacheBase.h"

/// A map inside a cache record. Its `id` names the map as a whole and, like `uuid`, is not an entry.
struct ObjectVO : CacheBase {
    RECORD(CacheBase);

    using Object::entries;
    ValueMap* entries() override { return &members; }

private:
    ValueMap members;
};

// Reads of a map that may be missing. They serve Ref<ObjectVO> and untyped fields alike.

inline const ValueMap& entriesOf(const Value& map) {
    return map.entries();
}
inline bool hasKey(const Value& map, const QString& key) {
    return map.entries().contains(key);
}
inline Value valueIn(const Value& map, const QString& key) {
    return map.entries().value(key);
}
/// 0 unless the entry reads as a number.
inline double numberIn(const Value& map, const QString& key) {
    return orZero(valueIn(map, key).toNumber());
}
/// The entries that are a T, in the map's order.
template <class T>
Records<T> recordsIn(const Value& map) {
    Records<T> records;
    for (const auto& entry : map.entries())
        if (Ref<T> record = entry.second.as<T>())
            records.push_back(std::move(record));
    return records;
}

/// A map of numbers, times or flags; nameList() gives its keys.
#define VALUE_MAP(name)                                                                                                \
    Texts name##List() const {                                                                                         \
        return entriesOf(name).keys();                                                                                 \
    }                                                                                                                  \
    FIELD(Ref<ObjectVO>, name)

/// A map of records; nameList() gives them all, the getter one or nothing.
#define RECORD_MAP(Entry, name, getter)                                                                                \
    Records<Entry> name##List() const {                                                                                \
        return recordsIn<Entry>(name);                                                                                 \
    }                                                                                                                  \
    Ref<Entry> getter(const QString& key) const {                                                                      \
        return valueIn(name, key).as<Entry>(key);                                                                      \
    }                                                                                                                  \
    FIELD(Ref<ObjectVO>, name)
