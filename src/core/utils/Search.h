#pragma once

#include "base/Value.h"

namespace Utils {

/// The records or objects whose field is loosely equal to the value, or is not. Empty slots are skipped.
template <class T>
CheckedList<T> findItemsInArray(const CheckedList<T>& list, const QString& field, const Value& value = nullptr,
                                bool equal = true) {
    CheckedList<T> found;
    for (const T& entry : list)
        if (const Value held = entry; held.truthy() && looselyEqual(held[field], value) == equal)
            found.push_back(entry);
    return found;
}

/// The first of those, or nothing.
template <class T>
T findItemInArray(const CheckedList<T>& list, const QString& field, const Value& value = nullptr, bool equal = true) {
    return findItemsInArray(list, field, value, equal).value(0);
}

} // namespace Utils
