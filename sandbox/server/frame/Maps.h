#pragma once

#include "cache/vo/ObjectVO.h"

// Writes to a map field that may still be missing. They serve Ref<ObjectVO> and untyped fields alike.
namespace sandbox {

/// Nothing, 0 and false remove the entry, as they do on the client.
template <class Map>
void put(Map& map, const QString& key, const Value& value) {
    if (!Value(map).isObject())
        map = Ref<ObjectVO>::make();
    ValueMap& entries = *Value(map).sharedObject()->entries();
    value.truthy() ? entries.set(key, value) : entries.remove(key);
}

template <class Map>
void addTo(Map& map, const QString& key, double amount) {
    put(map, key, numberIn(map, key) + amount);
}

} // namespace sandbox
